#pragma once

#include "Engine/Graphs/State.h"
#include "Engine/Scene/Component.h"

#include <array>

// Worked examples of the two kinds of state machine the game's code meets: a plain one driven by a component, and a
// state of the visual graphs. Not used by the game.
namespace varnel {

/// A state of the plain machine below that reports every question and step to the log.
class LoggerState {
public:
    explicit LoggerState(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    /// Logs "CanEnterState: " with the name; always true.
    [[nodiscard]] bool CanEnterState() const;
    /// Logs "CanExitState: " with the name; always true.
    [[nodiscard]] bool CanExitState() const;
    void OnEnterState() const;
    void OnExitState() const;

private:
    std::string _name;
};

/// A two-state machine, "Idle" and "Walk": it starts forced into "Idle" and each press of the left mouse button asks
/// it over to the other state, which happens when the current state lets go and the next one accepts.
class StateMachineExample : public Component {
public:
    [[nodiscard]] const LoggerState& CurrentState() const { return _states[_current]; }
    /// Asks for the state other than the current one. False when either state refuses.
    bool Toggle();

private:
    void Awake() override;
    void Update() override;
    /// Enters the state without asking either side.
    void ForceSetState(std::size_t index);

    std::array<LoggerState, 2> _states{LoggerState("Idle"), LoggerState("Walk")};
    std::size_t _current = 0;

    VARNEL_CLASS(StateMachineExample, Component, Toggle)
};

/// A graph state that logs its life ("Init", "Enter", "Exit", "Pause") and finishes once it has run for `timeout`
/// game seconds; the count starts over each time it is entered.
class SampleState : public State {
public:
    float timeout = 1;

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnPause() override;

private:
    float _timer = 0;

    VARNEL_CLASS(SampleState, State, timeout)
};

} // namespace varnel
