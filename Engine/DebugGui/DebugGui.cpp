/*
 * Draws boxes, scroll areas, buttons and labels with Dear ImGui, the first three at given screen
 * positions and labels at the current cursor. Box and ScrollArea open an ImGui window or child
 * when constructed and close it when destroyed, so they must end in reverse order, with their
 * contents drawn in between. The constructors and free functions call Frame before they touch
 * ImGui, and it throws std::logic_error outside a frame.
 */
#include "Engine/DebugGui/DebugGui.h"

#include "Engine/DebugGui/DebugGuiContext.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace varnel::DebugGui {
namespace {

constexpr ImGuiWindowFlags kBoxFlags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollbar |
                                       ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoFocusOnAppearing;

DebugGuiContext& Frame() {
    auto* context = FindService<DebugGuiContext>();
    if (!context || !context->IsInFrame())
        throw std::logic_error("The debug interface draws only inside its frame");
    return *context;
}

ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Names that stay the same from frame to frame, so that the interface keeps each box's state: the caption shows, the
/// place tells apart boxes and buttons of the same caption.
std::string IdOf(std::string_view caption, const Rect& rect) {
    // ImGui hides what follows "##" but counts it in the ID, so "OK" at 10, 20 becomes
    // "OK##10_20". A box that moves gets a new ID and with it new state.
    return fmt::format("{}##{}_{}", caption, rect.x, rect.y);
}

} // namespace

Box::Box(const Rect& rect, std::string_view title, std::optional<Color> background) {
    Frame().AddCover(rect);
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
    if (background)
        ImGui::SetNextWindowBgAlpha(background->a);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    if (background)
        ImGui::PushStyleColor(ImGuiCol_WindowBg, ToImGui(*background));
    ImGui::Begin(IdOf(title, rect).c_str(), nullptr, kBoxFlags | (title.empty() ? ImGuiWindowFlags_NoTitleBar : 0));
    // Boxes stack in the order they are made, every frame, whatever was clicked or made first.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    // Begin has already read the color and the padding, so both can go now and do not reach what
    // is drawn inside the box.
    if (background)
        ImGui::PopStyleColor();
    ImGui::PopStyleVar();
}

Box::~Box() {
    ImGui::End();
}

ScrollArea::ScrollArea(const Rect& rect, Vec2& scroll) {
    Frame();
    ImGui::SetCursorScreenPos({rect.x, rect.y});
    ImGui::BeginChild(IdOf("scroll", rect).c_str(), {rect.width, rect.height});
    // Remembers what it last handed out: a different value was set by the game, the same one may be scrolled on.
    ImGuiStorage& storage = *ImGui::GetStateStorage();
    // BeginChild has made the child current, so these entries live in its own storage and scroll
    // areas do not share them. They read as 0 at first.
    const ImGuiID handedX = ImGui::GetID("handedX");
    const ImGuiID handedY = ImGui::GetID("handedY");
    const Vec2 handed(storage.GetFloat(handedX), storage.GetFloat(handedY));
    // ImGui applies a set position at the child's next Begin. If 40 was handed out and the game
    // sets 100, then 100 is requested and stored; in the next frame the values match, and ImGui's
    // own position comes back, say 80 if the content ends there.
    if (scroll != handed) {
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
    } else
        scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    storage.SetFloat(handedX, scroll.x);
    storage.SetFloat(handedY, scroll.y);
}

ScrollArea::~ScrollArea() {
    ImGui::EndChild();
}

bool Button(const Rect& rect, std::string_view caption) {
    Frame();
    ImGui::SetCursorScreenPos({rect.x, rect.y});
    return ImGui::Button(IdOf(caption, rect).c_str(), {rect.width, rect.height});
}

void Label(std::string_view text, float height, int fontSize, Color color) {
    const auto [font, scale] = Frame().Font(fontSize);
    // Font and scale must be set before the text is measured, because CalcTextSize uses both.
    ImGui::PushFont(font);
    ImGui::SetWindowFontScale(scale);
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color));

    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    const float textHeight = ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, width).y;
    // Without a height the label is as tall as its wrapped text: three lines of 16 pixels give 48.
    // A given height cuts off what does not fit.
    const ImVec2 size(width, height > 0 ? height : textHeight);
    ImGui::PushClipRect(at, {at.x + size.x, at.y + size.y}, true);
    // The wrap position counts from the window's edge, unlike the clip rectangle, which is in
    // screen coordinates.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::PopClipRect();
    // Goes back and reserves exactly the label's size, so that the next item follows the label's
    // height and not that of clipped text.
    ImGui::SetCursorScreenPos(at);
    ImGui::Dummy(size);

    ImGui::PopStyleColor();
    ImGui::SetWindowFontScale(1);
    ImGui::PopFont();
}

bool IsUnusedMousePress() {
    // A button that took the press is already the active item, so this must be asked after the
    // buttons are drawn.
    return !Frame().isPressUsed && ImGui::IsMouseClicked(ImGuiMouseButton_Left) && !ImGui::IsAnyItemActive();
}

void UseEvent() {
    // Makes later calls of IsUnusedMousePress return false while the flag stays set.
    Frame().isPressUsed = true;
}

} // namespace varnel::DebugGui
