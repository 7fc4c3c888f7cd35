/*
 * Starts its copy of the graph lazily, from whichever update or TriggerState first needs it.
 * Queued events reach the graph before its transitions or update do. Disabling stops the copy but
 * keeps it and the blackboard for the next start.
 */
#include "Engine/Graphs/GraphOwner.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphs/StateMachine.h"

namespace varnel {

VARNEL_REGISTER(GraphOwner)

bool GraphOwner::TriggerState(std::string_view name) {
    if (EnsureStarted() && Machine() && Machine()->TriggerState(name))
        return true;
    Log::Error("{} has no state named \"{}\"", Name(), name);
    return false;
}

void GraphOwner::SetPaused(bool isPaused) {
    // Pause is passed on only when a started graph changes from unpaused to paused.
    if (!std::exchange(_isPaused, isPaused) && isPaused && _isStarted)
        _instance->Pause();
}

Handle<StateMachine> GraphOwner::Machine() const {
    return dynamic_cast<StateMachine*>(_instance.get());
}

Handle<State> GraphOwner::CurrentState() const {
    return Machine() ? Machine()->InnermostState() : nullptr;
}

void GraphOwner::FixedUpdate() {
    if (!checksEveryStep || _isPaused || !EnsureStarted())
        return;
    HandleEvents();
    _instance->CheckTransitions();
}

void GraphOwner::Update() {
    if (_isPaused || !EnsureStarted())
        return;
    HandleEvents();
    // Checked again, because handling an event may have disabled this component and stopped the
    // graph.
    if (_isStarted)
        _instance->Update();
}

void GraphOwner::OnDisable() {
    _events.clear();
    if (std::exchange(_isStarted, false))
        _instance->Stop();
}

bool GraphOwner::EnsureStarted() {
    if (!_isStarted && graph && IsActiveAndEnabled()) {
        if (!_instance)
            _instance = graph->InstantiateFor(*this);
        // Set before Start, so that a state calling back into EnsureStarted does not start the
        // graph twice.
        _isStarted = true;
        _instance->Start();
    }
    return _isStarted;
}

// Only those already waiting: states that answer each other's events must not keep the frame from ending.
void GraphOwner::HandleEvents() {
    // With two events waiting, replies sent meanwhile stay for the next look. The second test
    // covers OnDisable clearing the queue midway.
    for (std::size_t waiting = _events.size(); waiting > 0 && !_events.empty(); --waiting) {
        const std::string name = std::move(_events.front());
        _events.pop_front();
        _instance->HandleEvent(name);
    }
}

} // namespace varnel
