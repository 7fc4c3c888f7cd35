#pragma once

#include "Engine/UI/Controls/Selectable.h"

namespace varnel {

/// A tick box. Disable the component for one that only shows a state.
class Toggle : public Selectable {
public:
    Event<bool> OnValueChanged;

    [[nodiscard]] bool IsOn() const { return isOn; }
    void SetIsOn(bool newValue);

private:
    void Awake() override { ShowState(); }
    void OnSubmit() override { SetIsOn(!isOn); }
    void ShowState() const;

    bool isOn = false;
    /// Active while it is on.
    Handle<SceneObject> checkmark;

    VARNEL_CLASS(Toggle, Selectable, isOn, checkmark)
};

} // namespace varnel
