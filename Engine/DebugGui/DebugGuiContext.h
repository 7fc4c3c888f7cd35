#pragma once

#include "Engine/DebugGui/DebugGui.h"
#include "Engine/Platform/Window.h"

#include <map>
#include <set>
#include <vector>

struct ImFont;
struct ImGuiContext;

namespace varnel {

/// The world's immediate-mode debug interface: one context, fed with a window's events and drawn over the finished
/// picture, the game's interface included. Reach it through Service<DebugGuiContext>(). Until a window is attached,
/// Draw does nothing and Phase::DebugGui never runs.
///
/// A mouse press or touch that lands on what the interface drew last frame is kept from the game's devices, and so
/// is the release that ends it.
class DebugGuiContext {
public:
    DebugGuiContext();
    /// The attached window's GL context must still be current.
    ~DebugGuiContext();
    DebugGuiContext(const DebugGuiContext&) = delete;
    DebugGuiContext& operator=(const DebugGuiContext&) = delete;

    /// `window` must outlive the world. A second window is refused with an error.
    void Attach(Window& window);
    /// Runs Phase::DebugGui inside one interface frame and draws the result into framebuffer 0, over what it holds.
    void Draw();

    [[nodiscard]] bool IsInFrame() const { return _isInFrame; }
    /// Whether the boxes of the last frame cover that point, in pixels from the top left.
    [[nodiscard]] bool Covers(Vec2 pixel) const;

    // For the drawing calls of DebugGui.h, within a frame.
    void AddCover(const DebugGui::Rect& rect) { _covers.push_back(rect); }
    struct SizedFont {
        ImFont* font = nullptr;
        /// Of the font's own size, while a stand-in serves.
        float scale = 1;
    };
    /// The font of that many pixels, loaded for the next frame when new; till then a scaled stand-in.
    [[nodiscard]] SizedFont Font(int pixels);
    bool isPressUsed = false;

private:
    bool Filter(const SDL_Event& event);
    [[nodiscard]] Vec2 ToPixels(Vec2 point) const;
    ImFont* LoadFont(int pixels);
    void LoadRequestedFonts();
    void CountInPixels();

    ImGuiContext* _context = nullptr;
    Window* _window = nullptr;
    bool _isInFrame = false;
    std::map<int, ImFont*> _fonts;
    std::set<int> _requestedFonts;
    std::vector<DebugGui::Rect> _covers;
    std::vector<DebugGui::Rect> _lastCovers;
    /// Mouse buttons and fingers whose press the interface took.
    unsigned _heldButtons = 0;
    std::set<std::int64_t> _heldFingers;
};

} // namespace varnel
