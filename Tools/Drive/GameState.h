#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Math/Vector.h"

#include <string>

namespace varnel {

/// What the driver's `state` answers: the world's time and scenes, the errors logged since the count stood at
/// `errorsBefore` (other worlds of the process log theirs too), and whatever of the
/// player, camera, screens and mission exists at the moment. Vectors are arrays. Beyond that it tells only what a
/// player can see or hear: the markers of the mission's active steps and its checklist, the enemies with the way they
/// face and their stealth meters, whether they have found the player, the lock-on marker, whether the HUD shows, the
/// camera shot and the music playing.
[[nodiscard]] Json DescribeGame(int errorsBefore);

// Readers of that state. What it does not hold at the moment, such as the player behind a menu or a mission between
// missions, reads as zero or as an empty text.

/// A vector, written as an array of three numbers.
[[nodiscard]] Vec3 VectorOf(const Json& value);
/// The menu on top, such as "GameplayMenu".
[[nodiscard]] std::string MenuOf(const Json& state);
/// The running mission's name.
[[nodiscard]] std::string MissionOf(const Json& state);
/// The class of the running mission's first active step, such as "CombatMissionStep".
[[nodiscard]] std::string StepOf(const Json& state);
/// The player's state, such as "AerialState".
[[nodiscard]] std::string PlayerStateOf(const Json& state);
[[nodiscard]] Vec3 PlayerPositionOf(const Json& state);

} // namespace varnel
