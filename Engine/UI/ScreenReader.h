#pragma once

#include "Engine/Math/Vector.h"

#include <optional>
#include <string>
#include <vector>

// What a player would find on the screen right now, for tools and tests. Lists run from back to front.
namespace varnel::ScreenReader {

/// Without tags.
[[nodiscard]] std::vector<std::string> Texts();
/// The interactable controls that a finger can reach, each by its first text or else by its object's name.
[[nodiscard]] std::vector<std::string> Buttons();
/// A screen point that hits the frontmost reachable control with that text or object name, interactable or not.
[[nodiscard]] std::optional<Vec2> FindControl(std::string_view textOrName);

} // namespace varnel::ScreenReader
