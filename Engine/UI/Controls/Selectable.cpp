/*
 * Turns a press and its release into one OnSubmit, and shows the state by altering the placement.
 */
#include "Engine/UI/Controls/Selectable.h"

#include "Engine/UI/Controls/FocusNavigator.h"

namespace varnel {
namespace {

constexpr Vec2 kPressedShift{3, -4};
constexpr Color kPressedTint{0.82f, 0.78f, 0.84f};
constexpr float kFocusedScale = 1.09f;
constexpr float kFocusedTilt = 2;

} // namespace

VARNEL_REGISTER(Selectable)

void Selectable::Submit() {
    if (interactable && IsActiveAndEnabled())
        OnSubmit();
}

void Selectable::OnPointerUp(bool isClick) {
    // The press ends even without a click. Submit checks interactable again, as it may have
    // changed since the down.
    if (std::exchange(_isPressed, false) && isClick)
        Submit();
}

void Selectable::Affect(Placement& placement) const {
    placement.isGreyedOut |= !interactable;
    if (_isPressed) {
        // Being pressed hides the focus look, as only one branch runs.
        placement.origin = placement.ToScreen(kPressedShift);
        placement.tint = placement.tint * kPressedTint;
    } else if (Service<FocusNavigator>().Focused().Get() == this) {
        placement.Turn(placement.size * 0.5f, Vec2(kFocusedScale), kFocusedTilt);
    }
}

} // namespace varnel
