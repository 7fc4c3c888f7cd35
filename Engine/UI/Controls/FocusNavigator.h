#pragma once

#include "Engine/Input/Control.h"
#include "Engine/UI/Controls/Selectable.h"

namespace varnel {

/// Works the controls without a pointer: arrows and the d-pad move the focus among those that a finger could reach,
/// and enter or the south button submits. The first such key only shows the focus; a touch takes it away.
class FocusNavigator : public Object {
public:
    FocusNavigator();

    [[nodiscard]] Handle<Selectable> Focused() const { return _focused; }

private:
    void OnControlChanged(Control control);
    /// False when the focus had to move, or has nowhere to be.
    bool KeepFocusInReach();
    void Move(Vec2 direction);
    void Focus(Selectable& control);

    Handle<Selectable> _focused;
    std::vector<Selectable*> _reachable;
};

} // namespace varnel
