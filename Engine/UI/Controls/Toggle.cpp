/*
 * Flips a state on submit; the checkmark is updated before listeners hear of a change.
 */
#include "Engine/UI/Controls/Toggle.h"

namespace varnel {

VARNEL_REGISTER(Toggle)

void Toggle::SetIsOn(bool newValue) {
    if (std::exchange(isOn, newValue) == newValue)
        return;
    ShowState();
    OnValueChanged.Raise(isOn);
}

void Toggle::ShowState() const {
    if (checkmark)
        checkmark->SetActive(isOn);
}

} // namespace varnel
