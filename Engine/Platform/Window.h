#pragma once

#include "Engine/Math/Vector.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace varnel {

/// The system has no display, no OpenGL ES 3 or no window for us. The message says so in a player's words.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Varnel";
    glm::ivec2 size{1280, 720};
    /// Draws into an invisible surface, with or without a display; nothing reads the devices.
    bool isHeadless = false;
};

/// The game's window with its GL ES 3 context, current on the calling thread for the window's life. Events feed
/// Input() and the Screen() of the world that exists then; the size follows the window. Throws PlatformError when it
/// cannot be made.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Delivers what happened since the last call. False once the player has asked to close the window.
    bool PumpEvents();
    /// Shows what was drawn into framebuffer 0.
    void Present();
    /// Returns once the GPU has finished all it was asked to draw, for measurements.
    void WaitForGpu() const;
    /// The drawable size in pixels.
    [[nodiscard]] glm::ivec2 DrawableSize() const;
    /// What framebuffer 0 holds now, as a PNG. Throws std::system_error naming the path when it cannot be written.
    void SaveScreenshot(const std::filesystem::path& file) const;

    /// The name of the GL renderer, for the log.
    [[nodiscard]] std::string RendererName() const;

    /// Sees each event before the devices do, and keeps it from them by returning true. A headless window delivers
    /// none. Whoever sets it clears it, with an empty one, before it ends.
    using EventFilter = std::function<bool(const SDL_Event& event)>;
    void SetEventFilter(EventFilter filter) { _eventFilter = std::move(filter); }
    /// For layers that draw with SDL themselves. The GL context is SDL's SDL_GLContext.
    [[nodiscard]] SDL_Window* NativeWindow() const;
    [[nodiscard]] void* NativeContext() const;
    /// The size in window points, which SDL's positions count in.
    [[nodiscard]] glm::ivec2 PointSize() const;

private:
    struct Devices;

    void HandleEvent(const void* data);

    struct Sdl;
    std::unique_ptr<Sdl> _sdl;
    EventFilter _eventFilter;
    bool _isHeadless;
};

} // namespace varnel
