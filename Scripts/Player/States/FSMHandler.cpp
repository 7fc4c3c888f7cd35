/*
 * Copies the graph's current state into the shared variables and the type pointer on each update,
 * so a type set through SetCurrentStateType lasts until the next update that finds a state.
 */
#include "Scripts/Player/States/FSMHandler.h"

#include "Engine/Graphs/State.h"

namespace varnel {

VARNEL_REGISTER(FSMHandler)

void FSMHandler::Update() {
    const Handle<State> state = _graphOwner ? _graphOwner->CurrentState() : nullptr;
    if (!state)
        return;
    if (_currentStateElapsedTime)
        _currentStateElapsedTime->SetValue(state->ElapsedTime());
    if (_currentStateName)
        _currentStateName->SetValue(state->Name());
    _currentStateType = &state->GetTypeInfo();
}

} // namespace varnel
