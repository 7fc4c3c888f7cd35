/*
 * Translates pointer events on a widget into input for the control at controlPath, sent under
 * kOnScreenSource. Releasing and disabling both end in OnPointerUp, so a held control is let go
 * either way.
 */
#include "Engine/UI/Controls/OnScreenControls.h"

#include "Engine/Input/Input.h"

namespace varnel {

VARNEL_REGISTER(OnScreenControl)
VARNEL_REGISTER(OnScreenButton)
VARNEL_REGISTER(OnScreenStick)

void OnScreenControl::OnLoaded(ContentReader& reader) {
    if (!Control::FromPath(controlPath))
        reader.Error("controlPath", fmt::format("no control is at \"{}\"", controlPath));
}

void OnScreenButton::OnPointerDown(Vec2 point) {
    // The base goes first, since it decides whether IsPressed holds.
    Selectable::OnPointerDown(point);
    if (IsPressed())
        Send(true);
}

void OnScreenButton::OnPointerUp(bool) {
    // Asked before the base handles the release, so only a button that was pressed sends one.
    if (IsPressed())
        Send(false);
    Selectable::OnPointerUp(false);
}

void OnScreenButton::Send(bool isDown) const {
    if (const std::optional<Control> control = Control::FromPath(controlPath))
        Input().SetButton(*control, isDown, kOnScreenSource);
}

void OnScreenStick::OnPointerDown(Vec2 point) {
    Selectable::OnPointerDown(point);
    _landedAt = point;
}

void OnScreenStick::OnPointerDrag(Vec2 point) {
    // A range of 60 units at a resolution of 1.5 is 90 pixels, so a drag of 45 pushes the stick
    // halfway. Longer drags are cut to length 1.
    const float rangeInPixels = movementRange * Placed().resolution;
    if (IsPressed() && rangeInPixels > 0)
        Push(Vec2(ClampLength(Vec3((point - _landedAt) / rangeInPixels, 0), 1)));
}

void OnScreenStick::OnPointerUp(bool) {
    // Needs no check for a press, because Push ignores a value that has not changed.
    Push({0, 0});
    Selectable::OnPointerUp(false);
}

void OnScreenStick::OnDisable() {
    OnScreenControl::OnDisable();
    ShowVisuals(IsEnabled());
}

void OnScreenStick::ShowVisuals(bool isShown) const {
    if (visuals)
        visuals->SetActive(isShown);
}

void OnScreenStick::Push(Vec2 value) {
    if (std::exchange(_value, value) == value)
        return;
    // The knob moves even if no control is found at the path.
    if (knob)
        knob->SetLocalPosition(Vec3(value * movementRange, 0));
    if (const std::optional<Control> control = Control::FromPath(controlPath))
        Input().SetStick(*control, value, kOnScreenSource);
}

} // namespace varnel
