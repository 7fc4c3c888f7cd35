#pragma once

#include "Engine/Input/Control.h"
#include "Engine/UI/Controls/Selectable.h"

namespace varnel {

/// Stands in for a control of a device, which it lets go of when it is disabled.
class OnScreenControl : public Selectable {
public:
    /// As in bindings: "<Gamepad>/leftStick".
    std::string controlPath;

    OnScreenControl() { takesFocus = false; }
    [[nodiscard]] bool KeepsDrags() const override { return true; }
    void OnLoaded(ContentReader& reader) override;

protected:
    void OnDisable() override { OnPointerUp(false); }

    VARNEL_CLASS(OnScreenControl, Selectable, controlPath)
};

/// Holds its button down for as long as a finger is on it.
class OnScreenButton : public OnScreenControl {
public:
    void OnPointerDown(Vec2 point) override;
    void OnPointerUp(bool) override;

private:
    void Send(bool isDown) const;

    VARNEL_CLASS(OnScreenButton, OnScreenControl)
};

/// Pushes its stick by as much as the finger has moved since it landed, anywhere in the rectangle.
class OnScreenStick : public OnScreenControl {
public:
    /// Canvas units to full deflection.
    float movementRange = 60;
    /// Follows the finger.
    Handle<SceneObject> knob;
    /// Optional: active only while the stick is enabled.
    Handle<SceneObject> visuals;

    [[nodiscard]] Vec2 Value() const { return _value; }

    void Affect(Placement&) const override {}
    void OnPointerDown(Vec2 point) override;
    void OnPointerDrag(Vec2 point) override;
    void OnPointerUp(bool) override;

private:
    void Awake() override { ShowVisuals(IsEnabled()); }
    void OnEnable() override { ShowVisuals(true); }
    void OnDisable() override;
    void ShowVisuals(bool isShown) const;
    void Push(Vec2 value);

    Vec2 _landedAt{0, 0};
    Vec2 _value{0, 0};

    VARNEL_CLASS(OnScreenStick, OnScreenControl, movementRange, knob, visuals)
};

} // namespace varnel
