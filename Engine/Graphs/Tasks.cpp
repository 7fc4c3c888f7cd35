/*
 * Gives conditions and actions their calling protocol. Tick starts a resting action, updates it
 * and reports its outcome once, while EndAction and Interrupt are the two ways for it to stop.
 */
#include "Engine/Graphs/Tasks.h"

#include "Engine/Loop/Time.h"

namespace varnel {

VARNEL_REGISTER(GraphTask)
VARNEL_REGISTER(ConditionTask)
VARNEL_REGISTER(ActionTask)

bool ConditionTask::Check(GraphOwner& owner) {
    Bind(owner);
    return OnCheck() != invert;
}

Status ActionTask::Tick(GraphOwner& owner) {
    Bind(owner);
    if (_status == Status::Resting) {
        _status = Status::Running;
        _startTime = Time::Now();
        OnExecute();
    }
    // OnExecute may already have ended the action, in which case it gets no update.
    if (IsRunning())
        OnUpdate();
    // Handing out the outcome also resets the status, which is what lets the next tick start the
    // action again.
    return IsRunning() ? Status::Running : std::exchange(_status, Status::Resting);
}

void ActionTask::Interrupt() {
    // An action that has ended but not yet reported loses its outcome here, without a second
    // OnStop.
    if (std::exchange(_status, Status::Resting) == Status::Running)
        OnStop();
}

void ActionTask::Pause() {
    if (IsRunning())
        OnPause();
}

float ActionTask::ElapsedTime() const {
    return Time::Now() - _startTime;
}

void ActionTask::EndAction(bool success) {
    if (!IsRunning())
        return;
    _status = Outcome(success);
    OnStop();
}

bool AllPass(const Conditions& conditions, GraphOwner& owner) {
    return std::ranges::all_of(conditions,
                               [&](const auto& condition) { return !condition || condition->Check(owner); });
}

} // namespace varnel
