#pragma once

#include "Engine/UI/Controls/MethodCalls.h"
#include "Engine/UI/Controls/Selectable.h"

namespace varnel {

class Button : public Selectable {
public:
    /// Raised after the calls that content lists under `onClick`.
    Event<> OnClick;

private:
    void OnSubmit() override;

    MethodCalls onClick;

    VARNEL_CLASS(Button, Selectable, onClick)
};

} // namespace varnel
