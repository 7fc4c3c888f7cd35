#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Input/Control.h"
#include "Engine/Input/Touchscreen.h"
#include "Engine/Loop/World.h"

namespace varnel {

/// Who operates a control: a gamepad's id, or one of the constants. Of several at once, the strongest counts.
using InputSource = int;
inline constexpr InputSource kDefaultSource = -1;
inline constexpr InputSource kOnScreenSource = -2;

/// The state of the player's devices. Reach it through Input(). Whatever is fed in is queued and delivered, in order,
/// in the next Input phase; a press and its release within one frame are both seen.
class InputSystem : public Object {
public:
    /// The id of the touch that the left mouse button makes.
    static constexpr int kMouseFinger = 1000;

    /// This frame's touches are ready. Controls set by a handler (on-screen ones) are still delivered this frame.
    Event<> OnTouchesReady;
    Event<Control> OnControlChanged;

    InputSystem();

    // Feeding. Those that take a name return false for an unknown one. Stick values are raw, in -1..1 with y up.
    bool SetKey(std::string_view name, bool isDown);
    bool SetPadButton(std::string_view name, bool isDown, InputSource pad = kDefaultSource);
    bool SetStick(std::string_view name, Vec2 value, InputSource pad = kDefaultSource);
    void SetButton(Control control, bool isDown, InputSource source = kDefaultSource);
    void SetStick(Control control, Vec2 value, InputSource source = kDefaultSource);
    void SetTouch(int id, TouchPhase phase, Vec2 position) { _touchscreen.Queue(id, phase, position); }
    /// 0 is the left button, 1 the right, 2 the middle; others are ignored.
    void SetMouseButton(int button, bool isDown);
    void MoveMouse(Vec2 position);
    /// Notches, positive away from the player.
    void Scroll(float amount) { _queuedScroll += amount; }
    void ConnectGamepad(InputSource pad, std::string name) { _gamepads[pad] = std::move(name); }
    /// Releases whatever the pad held.
    void DisconnectGamepad(InputSource pad);
    /// For a window that loses the focus, and with it the releases.
    void ReleaseAll();

    // Polling. Paths are those of bindings, such as "<Keyboard>/escape"; an unknown one is never pressed.
    /// A stick after its dead zone; (1, 0) for a held button.
    [[nodiscard]] Vec2 Value(Control control) const { return _states[control.Index()].value; }
    [[nodiscard]] bool IsHeld(std::string_view path) const { return StateAt(path).IsHeld(); }
    /// During this frame.
    [[nodiscard]] bool WasPressed(std::string_view path) const { return StateAt(path).wasPressed; }
    [[nodiscard]] bool WasReleased(std::string_view path) const { return StateAt(path).wasReleased; }
    [[nodiscard]] std::span<const Touch> Touches() const { return _touchscreen.Touches(); }
    [[nodiscard]] Vec2 MousePosition() const { return _mousePosition; }
    [[nodiscard]] float ScrollDelta() const { return _scroll; }
    [[nodiscard]] const OrderedMap<InputSource, std::string>& Gamepads() const { return _gamepads; }

    /// Touches for game code that tracks fingers itself: none while touch support is off. The UI reads Touches.
    [[nodiscard]] std::span<const Touch> ActiveTouches() const {
        return Touches().first(_hasTouchSupport ? Touches().size() : 0);
    }
    [[nodiscard]] bool HasTouchSupport() const { return _hasTouchSupport; }
    void SetTouchSupport(bool isOn) { _hasTouchSupport = isOn; }

private:
    struct Change {
        Control control;
        InputSource source;
        Vec2 value;
    };

    struct State {
        Vec2 value;
        bool wasPressed = false;
        bool wasReleased = false;

        [[nodiscard]] bool IsHeld() const { return value != Vec2(); }
    };

    [[nodiscard]] State StateAt(std::string_view path) const;
    void Release(std::optional<InputSource> source);
    void Deliver();
    void Apply(Change change);

    std::vector<Change> _queue;
    std::vector<Change> _held; // What each source holds away from rest.
    std::vector<State> _states;
    Touchscreen _touchscreen;
    OrderedMap<InputSource, std::string> _gamepads;
    Vec2 _mousePosition;
    float _scroll = 0;
    float _queuedScroll = 0;
    bool _hasTouchSupport = false;
};

[[nodiscard]] inline InputSystem& Input() {
    return Service<InputSystem>();
}

} // namespace varnel
