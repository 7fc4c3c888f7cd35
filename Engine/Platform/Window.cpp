/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls on Input().
 * PumpEvents empties the queue, offers each event but a quit to the filter, and passes what the
 * filter lets through to HandleEvent. That converts mouse positions itself and hands fingers and
 * gamepads to the Sdl struct, which keeps what must outlast one event: open pads, finger numbers
 * and the last position of each stick. A headless window is set up the same way on another video
 * driver, but its device events are dropped. The GL calls rely on the context that the constructor
 * made current.
 */
#include "Engine/Platform/Window.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/Screen.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <stb/stb_image_write.h>

#include <system_error>

namespace varnel {
namespace {

// Serves both to ask for this driver and to recognise it when SDL has settled for it by itself.
constexpr std::string_view kHeadlessDriver = "offscreen";
/// Trigger travel past which a trigger counts as pressed.
constexpr float kTriggerPressed = 0.5f;
// SDL's axes run from -32768 to 32767, so a stick pushed fully to the negative side comes out a
// hair past -1.
constexpr float kAxisRange = 32767.0f;

struct KeyName {
    SDL_Scancode code;
    std::string_view name;
};

// Just the keys whose names cannot be computed from their scancodes; KeyNameOf handles letters,
// digits and F1 to F12 before it searches here.
constexpr std::array kKeys{
    KeyName{SDL_SCANCODE_SPACE, "space"},
    KeyName{SDL_SCANCODE_RETURN, "enter"},
    KeyName{SDL_SCANCODE_ESCAPE, "escape"},
    KeyName{SDL_SCANCODE_TAB, "tab"},
    KeyName{SDL_SCANCODE_BACKSPACE, "backspace"},
    KeyName{SDL_SCANCODE_DELETE, "delete"},
    KeyName{SDL_SCANCODE_INSERT, "insert"},
    KeyName{SDL_SCANCODE_HOME, "home"},
    KeyName{SDL_SCANCODE_END, "end"},
    KeyName{SDL_SCANCODE_PAGEUP, "pageUp"},
    KeyName{SDL_SCANCODE_PAGEDOWN, "pageDown"},
    KeyName{SDL_SCANCODE_UP, "upArrow"},
    KeyName{SDL_SCANCODE_DOWN, "downArrow"},
    KeyName{SDL_SCANCODE_LEFT, "leftArrow"},
    KeyName{SDL_SCANCODE_RIGHT, "rightArrow"},
    KeyName{SDL_SCANCODE_LSHIFT, "leftShift"},
    KeyName{SDL_SCANCODE_RSHIFT, "rightShift"},
    KeyName{SDL_SCANCODE_LCTRL, "leftCtrl"},
    KeyName{SDL_SCANCODE_RCTRL, "rightCtrl"},
    KeyName{SDL_SCANCODE_LALT, "leftAlt"},
    KeyName{SDL_SCANCODE_RALT, "rightAlt"},
    KeyName{SDL_SCANCODE_GRAVE, "backquote"},
    KeyName{SDL_SCANCODE_MINUS, "minus"},
    KeyName{SDL_SCANCODE_EQUALS, "equals"},
    KeyName{SDL_SCANCODE_LEFTBRACKET, "leftBracket"},
    KeyName{SDL_SCANCODE_RIGHTBRACKET, "rightBracket"},
    KeyName{SDL_SCANCODE_BACKSLASH, "backslash"},
    KeyName{SDL_SCANCODE_SEMICOLON, "semicolon"},
    KeyName{SDL_SCANCODE_APOSTROPHE, "quote"},
    KeyName{SDL_SCANCODE_COMMA, "comma"},
    KeyName{SDL_SCANCODE_PERIOD, "period"},
    KeyName{SDL_SCANCODE_SLASH, "slash"},
};

// Scancodes stand for places on the keyboard, so a name does not follow the layout: the key right
// of Tab is "q" on a French keyboard too. The result is empty for a key without a name.
std::string KeyNameOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return std::string(1, static_cast<char>('a' + (code - SDL_SCANCODE_A)));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return std::string(1, static_cast<char>('1' + (code - SDL_SCANCODE_1)));
    // SDL numbers the digit row 1 to 9 and then 0, so 0 cannot be reached by the offset above.
    if (code == SDL_SCANCODE_0)
        return "0";
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return fmt::format("f{}", 1 + (code - SDL_SCANCODE_F1));
    for (const KeyName& key : kKeys)
        if (key.code == code)
            return std::string(key.name);
    return {};
}

// Empty for a button without a name here, such as the guide button, and HandleEvent then ignores
// it.
std::string_view PadButtonName(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "buttonSouth";
    case SDL_CONTROLLER_BUTTON_B: return "buttonEast";
    case SDL_CONTROLLER_BUTTON_X: return "buttonWest";
    case SDL_CONTROLLER_BUTTON_Y: return "buttonNorth";
    case SDL_CONTROLLER_BUTTON_START: return "start";
    case SDL_CONTROLLER_BUTTON_BACK: return "select";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulder";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftStickPress";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightStickPress";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "dpad/up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "dpad/down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "dpad/left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "dpad/right";
    default: return {};
    }
}

/// GL drivers leave memory behind when they are unloaded, and loading one takes long: the first window's driver
/// stays for the rest of the process, for every window after it.
void KeepGlDriverLoaded() {
    // SDL counts how often the GL library is loaded, and destroying a window takes back only that
    // window's load. This extra one is never taken back, so the count stays above zero. Being
    // static, it is made once per process.
    static const bool isKept = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)isKept;
}

// Call it straight after the SDL call that failed, since another SDL call may replace the error
// text.
[[noreturn]] void Fail(std::string_view what) {
    throw PlatformError(fmt::format("{} ({})", what, SDL_GetError()));
}

} // namespace

/// SDL's state for one window. SDL itself, once started, stays until the process ends: stopping it unloads the GL
/// driver, which leaves its memory behind.
struct Window::Sdl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    // From SDL's finger id to the number Input() knows the touch by, kept until the finger lifts.
    std::map<SDL_FingerID, int> fingers;
    // Never goes back, so numbers are not reused: with 0 and 1 down, lifting 0 and touching again
    // gives 2.
    int nextFinger = 0;
    /// Sticks are read as pairs of axes; each axis event changes one half.
    std::map<std::pair<SDL_JoystickID, int>, Vec2> sticks;

    void Finger(const SDL_TouchFingerEvent& finger, Uint32 type, glm::ivec2 drawable) {
        // SDL gives fingers as fractions of the window from the top left, so no window points are
        // involved: on a 1280 by 720 drawable, (0.25, 0.25) becomes (320, 540).
        const Vec2 position(finger.x * static_cast<float>(drawable.x), (1 - finger.y) * static_cast<float>(drawable.y));
        // Keeps the number of a finger already known. One whose first event here is a motion,
        // because the filter kept the press, still gets a number.
        const auto [slot, isNew] = fingers.try_emplace(finger.fingerId, nextFinger);
        if (isNew)
            ++nextFinger;
        const TouchPhase phase = type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
        Input().SetTouch(slot->second, phase, position);
        // Erased after SetTouch has read the number. SDL may use the same id again, and that must
        // count as a new touch.
        if (phase == TouchPhase::Ended)
            fingers.erase(slot);
    }

    void PadAdded(int deviceIndex) {
        // SDL sends button and axis events only for pads that are open, so the pad is held open
        // until it is removed or the window ends.
        if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
            // The device index is good only for opening; later events name the pad by its instance
            // id, so that is the key.
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            pads[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            Input().ConnectGamepad(id, name ? name : "Gamepad");
        }
    }

    void PadRemoved(SDL_JoystickID id) {
        // A pad that PadAdded could not open is not in the map, so Input() is told only of pads
        // leaving that it knew.
        if (const auto pad = pads.find(id); pad != pads.end()) {
            SDL_GameControllerClose(pad->second);
            pads.erase(pad);
            Input().DisconnectGamepad(id);
        }
    }

    /// Triggers are buttons past a point; sticks are pairs of axes, y up.
    void PadAxis(const SDL_ControllerAxisEvent& axis) {
        const float value = static_cast<float>(axis.value) / kAxisRange;
        switch (axis.axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // Triggers rest at 0 and never go negative; 16384 is the first raw value past the
            // half.
            Input().SetPadButton("leftTrigger", value > kTriggerPressed, axis.which);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            Input().SetPadButton("rightTrigger", value > kTriggerPressed, axis.which);
            break;
        default: {
            // The triggers are dealt with above, which leaves the four stick axes, numbered left
            // x, left y, right x, right y.
            const bool isLeft = axis.axis <= SDL_CONTROLLER_AXIS_LEFTY;
            const bool isX = axis.axis == SDL_CONTROLLER_AXIS_LEFTX || axis.axis == SDL_CONTROLLER_AXIS_RIGHTX;
            // The event replaces one half and the other is kept. With x at 0.5, a raw y of 32767
            // sends (0.5, -1), because SDL's y points down.
            Vec2& stick = sticks[{axis.which, isLeft ? 0 : 1}];
            (isX ? stick.x : stick.y) = isX ? value : -value;
            Input().SetStick(isLeft ? "leftStick" : "rightStick", stick, axis.which);
        }
        }
    }

    // Also runs when the Window constructor throws halfway, so the context and the window may
    // still be null. The context goes before the window it draws to.
    ~Sdl() {
        for (const auto& [id, pad] : pads)
            SDL_GameControllerClose(pad);
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
    }
};

Window::Window(const WindowOptions& options) : _sdl(std::make_unique<Sdl>()), _isHeadless(options.isHeadless) {
    // SDL_Init chooses the video driver, so the hint must come first.
    if (_isHeadless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kHeadlessDriver.data()); // NOLINT(*-stringview-data-usage): a literal
    if (SDL_Init(SDL_INIT_VIDEO | (_isHeadless ? 0 : SDL_INIT_GAMECONTROLLER)) != 0)
        Fail("The video system could not start");
    // Without this check a player with no display would get a game that runs unseen. One side is a
    // string_view, so the text is compared, not the pointers.
    if (!_isHeadless && SDL_GetCurrentVideoDriver() == kHeadlessDriver)
        throw PlatformError("No display was found: start the game from a desktop, or under Xvfb "
                            "(DISPLAY is not set)");

    // SDL reads these when it makes the window and the context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // High DPI lets the drawable have more pixels than the window has points, which is why
    // DrawableSize and PointSize can differ.
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (_isHeadless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    _sdl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.size.x, options.size.y, flags);
    if (!_sdl->window)
        Fail("The window could not be opened");
    _sdl->context = SDL_GL_CreateContext(_sdl->window);
    if (!_sdl->context)
        Fail("OpenGL ES 3.0 is not available; Mesa's drivers (libgl1-mesa-dri, libegl-mesa0) provide it");
    // The game paces its own frames, so that a frame-rate setting below the display's is kept evenly.
    SDL_GL_SetSwapInterval(0);
    // By now the window has loaded the driver, so this adds a hold on the one in use.
    KeepGlDriverLoaded();
}

// Defined here because unique_ptr can delete Sdl only where the struct is complete.
Window::~Window() = default;

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_sdl->window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_sdl->window, &size.x, &size.y);
    return size;
}

SDL_Window* Window::NativeWindow() const {
    return _sdl->window;
}

void* Window::NativeContext() const {
    return _sdl->context;
}

std::string Window::RendererName() const {
    // Null when GL cannot answer, for instance without a current context.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

void Window::Present() {
    SDL_GL_SwapWindow(_sdl->window);
}

void Window::WaitForGpu() const {
    glFinish();
}

bool Window::PumpEvents() {
    bool isOpen = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A quit counts for a headless window too, and the filter cannot hold it back. The loop
        // still goes on to empty the queue.
        if (event.type == SDL_QUIT)
            isOpen = false;
        else if (!_isHeadless && !(_eventFilter && _eventFilter(event)))
            HandleEvent(&event);
    }
    // Read after the events, so a resize among them shows at once. Screen() belongs to a world, so
    // there must be one.
    if (World::Exists()) {
        const glm::ivec2 size = DrawableSize();
        Screen().width = size.x;
        Screen().height = size.y;
    }
    return isOpen;
}

void Window::HandleEvent(const void* data) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(data);
    InputSystem& input = Input();
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(_sdl->window, &windowWidth, &windowHeight);
    const glm::ivec2 drawable = DrawableSize();
    // Screen positions are drawable pixels from the bottom left; SDL gives window points from the top left.
    const auto toScreen = [&](float x, float y) {
        // In a window of 1280 by 720 points with a 2560 by 1440 drawable, (100, 20) becomes (200,
        // 1400).
        return Vec2(x * static_cast<float>(drawable.x) / static_cast<float>(windowWidth),
                    static_cast<float>(drawable.y) -
                        y * static_cast<float>(drawable.y) / static_cast<float>(windowHeight));
    };

    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats the key-down event while a key is held; only the first is a press.
        if (!event.key.repeat)
            if (const std::string name = KeyNameOf(event.key.keysym.scancode); !name.empty())
                input.SetKey(name, event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches. Those fingers arrive as finger events
        // already and would count twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.MoveMouse(toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID)
            break;
        // The place in this array is the button number Input() gets: left 0, right 1, middle 2.
        // SDL's own order has the middle button second.
        constexpr std::array kButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
        const auto* found = std::ranges::find(kButtons, event.button.button);
        // Moved before the button changes, so that a click is seen where it happened.
        input.MoveMouse(toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        if (found != kButtons.end())
            input.SetMouseButton(static_cast<int>(found - kButtons.begin()), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    }
    case SDL_MOUSEWHEEL: input.Scroll(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: _sdl->Finger(event.tfinger, event.type, drawable); break;
    // For an added pad the event holds a device index, for a removed one the instance id, so the
    // two are not interchangeable.
    case SDL_CONTROLLERDEVICEADDED: _sdl->PadAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: _sdl->PadRemoved(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const std::string_view name = PadButtonName(event.cbutton.button); !name.empty())
            input.SetPadButton(name, event.type == SDL_CONTROLLERBUTTONDOWN, event.cbutton.which);
        break;
    case SDL_CONTROLLERAXISMOTION: _sdl->PadAxis(event.caxis); break;
    case SDL_WINDOWEVENT:
        // Releases that happen while another window has the focus do not arrive here, and what was
        // held would stay down.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.ReleaseAll();
        break;
    default: break;
    }
}

void Window::SaveScreenshot(const std::filesystem::path& file) const {
    const glm::ivec2 size = DrawableSize();
    const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(size.y));
    // Call it before Present, since a swap need not keep the contents. Framebuffer 0 stays bound
    // afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Drawing can leave any alpha behind, which image viewers would show as see-through, so every
    // pixel is made opaque.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        pixels[alpha] = 255;
    // GL's rows start at the bottom; a PNG's at the top.
    const std::uint8_t* lastRow = pixels.data() + rowBytes * static_cast<std::size_t>(size.y - 1);
    // The negative stride makes the writer step backwards from the last row. An image of 4 by 3
    // pixels has rows of 16 bytes, read from offsets 32, 16 and 0.
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, lastRow, -static_cast<int>(rowBytes)))
        throw std::system_error(std::make_error_code(std::errc::io_error), "Cannot write " + file.string());
}

} // namespace varnel
