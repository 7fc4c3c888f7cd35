/*
 * Keeps one state current and moves between states as their transitions fall due. Updates,
 * transition checks and events all go through TakeDueTransition, which hands the target's name to
 * TriggerState; that exits the old state and enters the new one. When no transition is taken,
 * checks and events pass on to the graph inside the current state.
 */
#include "Engine/Graphs/StateMachine.h"

namespace varnel {

VARNEL_REGISTER(StateMachine)

Handle<State> StateMachine::InnermostState() const {
    // The cast gives null for a nested graph of another kind. A nested machine without a current
    // state is passed over as well, and the state that holds it is the answer.
    const auto* nested = _current ? dynamic_cast<const StateMachine*>(_current->SubGraph()) : nullptr;
    return nested && nested->_current ? nested->InnermostState() : _current;
}

bool StateMachine::TriggerState(std::string_view name) {
    // The lookup precedes Stop, so an unknown name leaves the current state running.
    const std::unique_ptr<State>* next = states.Find(name);
    if (!next || !*next)
        return false;
    Stop();
    State& state = **next;
    _current = &state;
    state._name = name;
    // Guarded on its own, so that a failing state still leaves the machine in a state it can get out of.
    RunGuarded(state, [&] { state.Enter(Owner()); });
    return true;
}

void StateMachine::Start() {
    if (!states.empty())
        TriggerState(states.begin()->first);
}

Status StateMachine::Update() {
    if (!TakeDueTransition({}) && _current && _current->_status == Status::Running)
        _current->OnUpdate();
    if (!_current)
        return Status::Failure;
    // A finished state that has transitions keeps the machine Running while it waits for one.
    // Without transitions, its own status, such as Failure, becomes that of the machine.
    return _current->transitions.empty() ? _current->_status : Status::Running;
}

void StateMachine::Stop() {
    // The pointer is cleared before Exit runs, so a Stop called during the exit finds nothing and
    // the state is not exited twice.
    if (State* state = std::exchange(_current, nullptr))
        RunGuarded(*state, [&] { state->Exit(); });
}

void StateMachine::Pause() {
    if (_current)
        _current->OnPause();
}

void StateMachine::CheckTransitions() {
    if (!TakeDueTransition({}) && _current && _current->SubGraph())
        _current->SubGraph()->CheckTransitions();
}

void StateMachine::HandleEvent(std::string_view name) {
    if (!TakeDueTransition(name) && _current && _current->SubGraph())
        _current->SubGraph()->HandleEvent(name);
}

bool StateMachine::TakeDueTransition(std::string_view event) {
    if (!_current)
        return false;
    // Skipping the current state as a target keeps a condition that stays true from entering that
    // state anew at every check. Both loops return once a transition is taken, since _current has
    // changed by then.
    for (const Transition& transition : fromAnyState)
        if (transition.to != _current->Name() && IsDue(transition, event))
            return TriggerState(transition.to);
    for (const Transition& transition : _current->transitions)
        if (IsDue(transition, event))
            return TriggerState(transition.to);
    return false;
}

bool StateMachine::IsDue(const Transition& transition, std::string_view event) const {
    const bool namesNothing = transition.event.empty() && transition.when.empty() && transition.after <= 0;
    // With after = 2 and nothing else, a transition is due two seconds after entry even if the
    // state still runs. Setting finished as well makes it wait for both.
    const bool awaitsFinish = (transition.finished || namesNothing) && _current->_status == Status::Running;
    // The names must be equal, so polling with an empty event does not take a transition that
    // names one, and an event does not take one that names none.
    return transition.event == event && !awaitsFinish && _current->ElapsedTime() >= transition.after &&
           AllPass(transition.when, Owner());
}

void StateMachine::OnLoaded(ContentReader& reader) {
    if (states.empty())
        reader.Error("states", "a state machine needs a state");
    for (const auto& [name, state] : states) {
        // The scope puts the state's name into the path of any error that CheckTargets reports.
        const ContentReader::Scope scope(reader, "states." + name + ".transitions");
        if (state)
            CheckTargets(state->transitions, reader);
    }
    const ContentReader::Scope scope(reader, "fromAnyState");
    CheckTargets(fromAnyState, reader);
}

void StateMachine::CheckTargets(const std::vector<Transition>& transitions, ContentReader& reader) const {
    for (const Transition& transition : transitions)
        if (!states.Contains(transition.to))
            reader.Error(fmt::format("no state is named \"{}\"", transition.to));
}

} // namespace varnel
