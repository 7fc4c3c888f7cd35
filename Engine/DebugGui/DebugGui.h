#pragma once

#include "Engine/Math/Color.h"

#include <optional>
#include <string_view>

/// The immediate-mode debug interface, for Component::OnGUI hooks. Positions and sizes are pixels from the top left
/// of the screen. Every call outside the interface's frame (DebugGuiContext::Draw) throws std::logic_error.
namespace varnel::DebugGui {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
};

/// A box at `rect`, with `title` across its top unless it is empty, in front of the boxes made before it. The
/// controls made while it lives are drawn in it and clipped to it.
class Box {
public:
    explicit Box(const Rect& rect, std::string_view title = {}, std::optional<Color> background = {});
    ~Box();
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;
};

/// A part of the enclosing box whose labels scroll. `scroll` is the offset in pixels: read when the area starts, and
/// holding the player's scrolling when it ends. Labels made while it lives stack from its top.
class ScrollArea {
public:
    ScrollArea(const Rect& rect, Vec2& scroll);
    ~ScrollArea();
    ScrollArea(const ScrollArea&) = delete;
    ScrollArea& operator=(const ScrollArea&) = delete;
};

/// True in the frame that a click on it ended.
[[nodiscard]] bool Button(const Rect& rect, std::string_view caption);

/// The next line of the enclosing box or scroll area, `height` pixels tall (as tall as its text when 0), its words
/// wrapped at the area's width, at `fontSize` pixels.
void Label(std::string_view text, float height, int fontSize, Color color = Colors::kWhite);

/// A mouse press in this frame that no control has taken and that UseEvent has not claimed.
[[nodiscard]] bool IsUnusedMousePress();
/// Claims this frame's mouse press.
void UseEvent();

} // namespace varnel::DebugGui
