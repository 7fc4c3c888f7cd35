#pragma once

#include "Engine/UI/Widget.h"

namespace varnel {

/// A widget that follows one finger at a time, from the touch that lands on it to the release. Points are screen
/// pixels. Every handler on the touched object hears of it. A disabled one lets fingers through.
class PointerHandler : public Widget {
public:
    [[nodiscard]] bool BlocksPointers() const override { return true; }

    virtual void OnPointerDown(Vec2 /*point*/) {}
    virtual void OnPointerDrag(Vec2 /*point*/) {}
    /// Once for every down, even if the handler was disabled in between. `isClick` when the finger was lifted over it.
    virtual void OnPointerUp(bool /*isClick*/) {}
    /// Otherwise a scroll view around it takes over a finger that drags.
    [[nodiscard]] virtual bool KeepsDrags() const { return false; }

    VARNEL_CLASS(PointerHandler, Widget)
};

} // namespace varnel
