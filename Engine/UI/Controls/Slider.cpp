/*
 * Keeps a value within its range and mirrors it in an image's fill. SetValue raises the event only
 * if the clamped value differs.
 */
#include "Engine/UI/Controls/Slider.h"

namespace varnel {

VARNEL_REGISTER(Slider)

void Slider::SetValue(float newValue) {
    const float previous = std::exchange(value, Clamp(newValue, minValue, maxValue));
    if (fill)
        fill->fillAmount = InverseLerp(minValue, maxValue, value);
    if (value != previous)
        OnValueChanged.Raise(value);
}

void Slider::SetFill(Handle<Image> image) {
    fill = image;
    SetValue(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::OnPointerDown(Vec2 point) {
    // The base call comes first, because OnPointerDrag ignores points until IsPressed is true.
    Selectable::OnPointerDown(point);
    OnPointerDrag(point);
}

void Slider::OnPointerDrag(Vec2 point) {
    const Placement& track = fill ? fill->Placed() : Placed();
    // On a track 200 wide, x = 50 in a range of 10 to 20 gives 12.5.
    if (const std::optional<Vec2> local = track.ToLocal(point); local && IsPressed())
        SetValue(Lerp(minValue, maxValue, InverseLerp(0, track.size.x, local->x)));
}

} // namespace varnel
