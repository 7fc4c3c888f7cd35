#pragma once

#include "Engine/Math/Bounds.h"

#include <optional>
#include <string>
#include <vector>

// What a player would find on the screen right now, for tools and tests. Lists run from back to front.
namespace varnel::ScreenReader {

/// Without tags.
[[nodiscard]] std::vector<std::string> Texts();
/// The interactable controls that a finger can reach, each by its first text or else by its object's name.
[[nodiscard]] std::vector<std::string> Buttons();
/// A control that a finger can reach, as the screen shows it.
struct Control {
    /// Its first text, or else its object's name.
    std::string caption;
    /// In screen pixels from the bottom left, around the control as drawn.
    Rect bounds;
    bool isInteractable = false;
};
/// The reachable controls, interactable or not.
[[nodiscard]] std::vector<Control> Controls();
/// A screen point that hits the frontmost reachable control with that text or object name, interactable or not.
[[nodiscard]] std::optional<Vec2> FindControl(std::string_view textOrName);

} // namespace varnel::ScreenReader
