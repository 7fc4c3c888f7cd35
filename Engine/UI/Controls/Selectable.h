#pragma once

#include "Engine/UI/Controls/PointerHandler.h"

namespace varnel {

/// A control. Its whole object sinks and darkens while it is pressed, and turns grey while it is not interactable.
class Selectable : public PointerHandler {
public:
    /// When false it still stops pointers, but does nothing.
    bool interactable = true;
    /// Whether keys and gamepads can move the focus to it. Switch it off for controls that show during play.
    bool takesFocus = true;

    [[nodiscard]] bool IsPressed() const { return _isPressed; }
    /// Does what a click does, if it is running and interactable.
    void Submit();

    void Affect(Placement& placement) const override;
    void OnPointerDown(Vec2) override { _isPressed = interactable; }
    void OnPointerUp(bool isClick) override;

protected:
    virtual void OnSubmit() {}

private:
    bool _isPressed = false;

    VARNEL_CLASS(Selectable, PointerHandler, interactable, takesFocus)
};

} // namespace varnel
