/*
 * Collects device changes in a queue and applies them once per Input phase, so that polled state
 * holds still between phases. Feeding calls append to the queue, and Deliver clears last frame's
 * flags, announces the touches and passes the changes to Apply in order. Apply tracks what each
 * source holds, derives one value per control from that and raises OnControlChanged when it
 * differs.
 */
#include "Engine/Input/Input.h"

namespace varnel {
namespace {

// Worn sticks neither rest at zero nor reach the rim.
constexpr float kDeadZone = 0.125f;
constexpr float kFullTilt = 0.925f;

constexpr std::array<std::string_view, 3> kMouseButtons{"leftButton", "rightButton", "middleButton"};

// Keeps the direction and rescales the length between the two limits: a tilt of 0.525 lies halfway
// between 0.125 and 0.925 and becomes 0.5. Input that is not finite counts as rest.
Vec2 ApplyDeadZone(Vec2 raw) {
    const float tilt = Length(raw);
    return std::isfinite(tilt) ? Normalized(raw) * InverseLerp(kDeadZone, kFullTilt, tilt) : Vec2();
}

} // namespace

InputSystem::InputSystem() : _states(Control::Count()) {
    World::On(Phase::Input).Subscribe(this, &InputSystem::Deliver);
}

bool InputSystem::SetKey(std::string_view name, bool isDown) {
    const std::optional<Control> key = Control::Find(Device::Keyboard, name);
    if (key)
        SetButton(*key, isDown);
    return key.has_value();
}

bool InputSystem::SetPadButton(std::string_view name, bool isDown, InputSource pad) {
    const std::optional<Control> button = Control::Find(Device::Gamepad, name);
    if (!button || button->IsStick())
        return false;
    SetButton(*button, isDown, pad);
    return true;
}

bool InputSystem::SetStick(std::string_view name, Vec2 value, InputSource pad) {
    const std::optional<Control> stick = Control::Find(Device::Gamepad, name);
    if (!stick || !stick->IsStick())
        return false;
    SetStick(*stick, value, pad);
    return true;
}

void InputSystem::SetButton(Control control, bool isDown, InputSource source) {
    _queue.push_back({control, source, {isDown ? 1 : 0, 0}});
}

void InputSystem::SetStick(Control control, Vec2 value, InputSource source) {
    _queue.push_back({control, source, ApplyDeadZone(value)});
}

void InputSystem::SetMouseButton(int button, bool isDown) {
    if (button < 0 || button >= std::ssize(kMouseButtons))
        return;
    // The optional can be dereferenced unchecked because all three names stand in the mouse's
    // layout. A name changed in one place must be changed in the other.
    SetButton(*Control::Find(Device::Mouse, kMouseButtons[button]), isDown);
    // The left button doubles as a finger, so code that reads touches also works with a mouse.
    if (button == 0)
        SetTouch(kMouseFinger, isDown ? TouchPhase::Began : TouchPhase::Ended, _mousePosition);
}

void InputSystem::MoveMouse(Vec2 position) {
    _mousePosition = position;
    SetTouch(kMouseFinger, TouchPhase::Moved, position);
}

void InputSystem::DisconnectGamepad(InputSource pad) {
    _gamepads.Remove(pad);
    Release(pad);
}

void InputSystem::ReleaseAll() {
    _touchscreen.CancelAll();
    Release(std::nullopt);
}

void InputSystem::Release(std::optional<InputSource> source) {
    // Queued changes count as well as held ones, or a press still waiting would take effect with
    // no release after it. The copy is needed because the loop below appends to the queue.
    std::vector<Change> engaged = _held;
    engaged.insert(engaged.end(), _queue.begin(), _queue.end());
    for (const Change& change : engaged)
        if (!source || change.source == *source)
            _queue.push_back({change.control, change.source, {}});
}

InputSystem::State InputSystem::StateAt(std::string_view path) const {
    const std::optional<Control> control = Control::FromPath(path);
    return control ? _states[control->Index()] : State{};
}

void InputSystem::Deliver() {
    // Only the value is carried over; both flags fall back to false for the new frame.
    for (State& state : _states)
        state = {state.value};
    _scroll = std::exchange(_queuedScroll, 0);
    _touchscreen.BeginFrame();
    // Raised before the queue is counted, so what its handlers set is still part of this frame.
    OnTouchesReady.RaiseGuarded();

    // What the handlers of these changes queue waits for the next frame.
    const std::ptrdiff_t count = std::ssize(_queue);
    // Handlers may append to the queue and move its storage, hence the index instead of an
    // iterator, and a Change passed by value.
    for (std::ptrdiff_t i = 0; i < count; ++i)
        Apply(_queue[i]);
    _queue.erase(_queue.begin(), _queue.begin() + count);
}

void InputSystem::Apply(Change change) {
    // Drops the source's earlier entry, so there is at most one for each pair of control and
    // source. Rest is not stored.
    std::erase_if(_held,
                  [&](const Change& held) { return held.control == change.control && held.source == change.source; });
    if (change.value != Vec2())
        _held.push_back(change);

    // If one source holds a stick at (0.3, 0) and another at (0, 0.8), the value is (0, 0.8). When
    // the second lets go, it becomes (0.3, 0) and no release is flagged.
    Vec2 strongest;
    for (const Change& held : _held)
        if (held.control == change.control && SquaredLength(held.value) > SquaredLength(strongest))
            strongest = held.value;

    State& state = _states[change.control.Index()];
    if (strongest == state.value)
        return;
    // Tested before the new value is stored, so it sees whether the control was at rest. The flags
    // accumulate, so a press and release in one frame leave both set.
    state.wasPressed |= !state.IsHeld();
    state.value = strongest;
    state.wasReleased |= !state.IsHeld();
    OnControlChanged.RaiseGuarded(change.control);
}

} // namespace varnel
