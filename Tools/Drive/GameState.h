#pragma once

#include "Engine/Core/Json.h"

namespace varnel {

/// What the driver's `state` answers: the world's time and scenes, the errors logged so far, and whatever of the
/// player, camera, screens and mission exists at the moment. Vectors are arrays.
[[nodiscard]] Json DescribeGame();

} // namespace varnel
