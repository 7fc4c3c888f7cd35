/*
 * Listens to the jump input only while enabled. The graph is looked up at each press, and a press
 * without a graph on the object is dropped.
 */
#include "Scripts/Player/States/JumpInputRelay.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Scripts/Core/Input/InputReader.h"

namespace varnel {

VARNEL_REGISTER(JumpInputRelay)

void JumpInputRelay::OnEnable() {
    InputReader::Instance().JumpEvent.Subscribe(this, &JumpInputRelay::OnJump);
}

void JumpInputRelay::OnDisable() {
    InputReader::Instance().JumpEvent.Unsubscribe(this);
}

void JumpInputRelay::OnJump() const {
    if (const Handle<GraphOwner> graph = GetComponent<GraphOwner>())
        graph->SendEvent(std::string(kJumpEvent));
}

} // namespace varnel
