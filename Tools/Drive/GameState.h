#pragma once

#include "Engine/Core/Json.h"

namespace varnel {

/// What the driver's `state` answers: the world's time and scenes, the errors logged since the count stood at
/// `errorsBefore` (other worlds of the process log theirs too), and whatever of the
/// player, camera, screens and mission exists at the moment. Vectors are arrays. Beyond that it tells only what a
/// player can see or hear: the markers of the mission's active steps and its checklist, the enemies with the way they
/// face and their stealth meters, whether they have found the player, the lock-on marker, whether the HUD shows, the
/// camera shot and the music playing.
[[nodiscard]] Json DescribeGame(int errorsBefore);

} // namespace varnel
