/*
 * Carries a state from entry to exit and supplies two kinds of state: one ticks a list of actions,
 * the other drives a nested graph. Enter marks the state Running, and OnUpdate then works towards
 * Finish, which stores the outcome. A finished state still counts as active, because only Exit
 * puts it to rest. Both kinds let go of their work in OnExit, so a state may be left at any point.
 */
#include "Engine/Graphs/State.h"

#include "Engine/Loop/Time.h"

namespace varnel {

VARNEL_REGISTER(State)
VARNEL_REGISTER(ActionState)
VARNEL_REGISTER(SubGraphState)

float State::ElapsedTime() const {
    // A physics step's time lies behind that of the frame, in which the state may have been entered.
    return std::max(0.0f, Time::Now() - _enterTime);
}

void State::Finish(bool success) {
    if (_status == Status::Running)
        _status = Outcome(success);
}

void State::Enter(GraphOwner& owner) {
    _status = Status::Running;
    _enterTime = Time::Now();
    Bind(owner);
    RunOnce(onEnter);
    OnEnter();
}

void State::Exit() {
    // Resting comes first, so a Finish called from OnExit or from an exit action has no effect.
    _status = Status::Resting;
    OnExit();
    RunOnce(onExit);
}

void State::RunOnce(const Actions& actions) {
    // An action still running after its single tick is interrupted, so its OnStop runs and it does
    // not outlast the call.
    for (const auto& action : actions)
        if (action && action->Tick(Owner()) == Status::Running)
            action->Interrupt();
}

void ActionState::OnEnter() {
    _isDone.assign(actions.size(), false);
    OnUpdate();
}

void ActionState::OnUpdate() {
    Status outcome = Status::Success;
    // A tick may make the machine leave this state, so IsActive is tested before each action.
    // Finished and null actions count as successes and are passed over.
    for (std::size_t i = 0; i < actions.size() && IsActive(); ++i) {
        const Status status = _isDone[i] || !actions[i] ? Status::Success : actions[i]->Tick(Owner());
        _isDone[i] = status == Status::Success;
        if (!_isDone[i])
            outcome = status;
        // In sequence, a running action holds back those behind it. In parallel the loop goes on,
        // and a later failure replaces Running as the outcome.
        if (status == Status::Failure || (status == Status::Running && !inParallel))
            break;
    }
    if (outcome == Status::Running)
        return;
    // After a failure, parallel actions may still be running; this interrupts them. Clearing the
    // marks lets a repeating state begin again with its first action at the next update.
    OnExit();
    _isDone.assign(actions.size(), false);
    if (!repeats)
        Finish(outcome == Status::Success);
}

void ActionState::OnExit() {
    for (const auto& action : actions)
        if (action)
            action->Interrupt();
}

void ActionState::OnPause() {
    for (const auto& action : actions)
        if (action)
            action->Pause();
}

void SubGraphState::OnEnter() {
    if (_instance)
        _instance->Start();
}

void SubGraphState::OnUpdate() {
    const Status status = _instance ? _instance->Update() : Status::Failure;
    if (status != Status::Running)
        Finish(status == Status::Success);
}

void SubGraphState::OnExit() {
    if (_instance)
        _instance->Stop();
}

void SubGraphState::OnPause() {
    if (_instance)
        _instance->Pause();
}

void SubGraphState::OnLoaded(ContentReader& reader) {
    if (!graph)
        reader.Error("graph", "a graph is required");
    else if (graph.Get() == reader.Enclosing<Graph>())
        reader.Error("graph", "a graph cannot run inside itself");
}

} // namespace varnel
