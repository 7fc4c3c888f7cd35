#pragma once

#include "Engine/Graphs/State.h"

namespace varnel {

/// Starts in its first state, and ends when a state that has no transitions finishes.
/// An update takes at most one transition, outer machines before nested ones; without one it updates the state.
class StateMachine : public Graph {
public:
    [[nodiscard]] Handle<State> CurrentState() const { return _current; }
    /// Descends into nested machines.
    [[nodiscard]] Handle<State> InnermostState() const;
    /// Leaves the current state and enters that one, even if it is the same. False when there is none.
    bool TriggerState(std::string_view name);

    void Start() override;
    Status Update() override;
    void Stop() override;
    void Pause() override;
    void CheckTransitions() override;
    void HandleEvent(std::string_view name) override;
    void OnLoaded(ContentReader& reader) override;

private:
    bool TakeDueTransition(std::string_view event);
    [[nodiscard]] bool IsDue(const Transition& transition, std::string_view event) const;
    void CheckTargets(const std::vector<Transition>& transitions, ContentReader& reader) const;

    OrderedMap<std::string, std::unique_ptr<State>> states;
    /// Tried before the current state's own, from every state but their target.
    std::vector<Transition> fromAnyState;
    State* _current = nullptr;

    VARNEL_CLASS(StateMachine, Graph, states, fromAnyState)
};

} // namespace varnel
