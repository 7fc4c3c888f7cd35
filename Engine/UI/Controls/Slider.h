#pragma once

#include "Engine/UI/Controls/Selectable.h"
#include "Engine/UI/Graphics/Image.h"

namespace varnel {

/// A value in a range, shown as the fill amount of an image and set by a finger along it.
/// Disable the component for a bar that only shows its value.
class Slider : public Selectable {
public:
    Event<float> OnValueChanged;

    [[nodiscard]] float Value() const { return value; }
    /// Clamped to the range.
    void SetValue(float newValue);
    void SetRange(float min, float max);
    /// The image whose fill amount shows the value.
    void SetFill(Handle<Image> image);

    void Affect(Placement& placement) const override { placement.isGreyedOut |= !interactable; }
    void OnPointerDown(Vec2 point) override;
    void OnPointerDrag(Vec2 point) override;
    [[nodiscard]] bool KeepsDrags() const override { return true; }

private:
    void Awake() override { SetValue(value); }

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Handle<Image> fill;

    VARNEL_CLASS(Slider, Selectable, value, minValue, maxValue, fill)
};

} // namespace varnel
