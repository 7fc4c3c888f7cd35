/*
 * Turns button clicks into toggle states and keeps a group to one selected toggle. Toggles join a
 * group when they wake or through a settings list; the group then listens to each button and
 * switches the previous toggle off before the new one on.
 */
#include "Scripts/UI/Settings/CustomToggle.h"

#include "Engine/Scene/SceneObject.h"

namespace varnel {

VARNEL_REGISTER(CustomToggle)
VARNEL_REGISTER(CustomToggleGroup)
VARNEL_REGISTER(SettingsToggleGroup)
VARNEL_REGISTER(CustomButton)

void CustomToggle::Awake() {
    if (_button)
        _button->OnClick.Subscribe(this, &CustomToggle::OnButtonClicked);
    if (Group)
        Group->AddToggle(*this);
}

void CustomToggle::SetActive(bool isActive) {
    if (_activeImage)
        _activeImage->Owner().SetActive(isActive);
    OnToggle.Raise(isActive);
}

void CustomToggleGroup::AddToggle(CustomToggle& toggle) {
    toggle.SetActive(false);
    if (const Handle<Button> button = toggle.Button()) {
        button->OnClick.Unsubscribe(this);
        // The handle lets a click pass harmlessly once the toggle is gone.
        button->OnClick.Subscribe(this, [this, handle = Handle<CustomToggle>(&toggle)] {
            if (handle)
                SelectToggle(*handle);
        });
    }
}

void CustomToggleGroup::SelectToggle(CustomToggle& toggle) {
    // Selecting the current toggle again turns it off and on, so its OnToggle gives false, then
    // true.
    if (const Handle<CustomToggle> previous = _currentToggle; previous && !previous->Owner().IsBeingDestroyed())
        previous->SetActive(false);
    _currentToggle = &toggle;
    toggle.SetActive(true);
    OnToggleSelected.Raise(toggle);
}

void SettingsToggleGroup::Awake() {
    if (!_toggleGroup)
        return;
    for (const Handle<CustomToggle>& toggle : _toggles)
        if (toggle)
            _toggleGroup->AddToggle(*toggle);
}

void CustomButton::OnPointerDown(Vec2) {
    // Set before the calls, so that the called methods already read the new state from Pressed.
    _pressed = true;
    OnPressed.Invoke(*this);
}

void CustomButton::Release() {
    _pressed = false;
    OnReleased.Invoke(*this);
}

} // namespace varnel
