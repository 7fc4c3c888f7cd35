/*
 * Names itself as the caller, so calls without a target are looked up from its object.
 */
#include "Engine/UI/Controls/Button.h"

namespace varnel {

VARNEL_REGISTER(Button)

void Button::OnSubmit() {
    onClick.Invoke(*this);
    OnClick.Raise();
}

} // namespace varnel
