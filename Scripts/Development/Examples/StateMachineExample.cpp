/*
 * Logs the steps of two separate state examples. The component enters its first state in Awake,
 * then on each click Toggle asks both states, leaves the old one, moves the index and enters the
 * new one. SampleState instead counts time in its update and ends itself.
 */
#include "Scripts/Development/Examples/StateMachineExample.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/Time.h"

namespace varnel {
namespace {

constexpr std::string_view kClick = "<Mouse>/leftButton";

} // namespace

VARNEL_REGISTER(StateMachineExample)
VARNEL_REGISTER(SampleState)

bool LoggerState::CanEnterState() const {
    Log::Info("CanEnterState: {}", _name);
    return true;
}

bool LoggerState::CanExitState() const {
    Log::Info("CanExitState: {}", _name);
    return true;
}

void LoggerState::OnEnterState() const {
    Log::Info("OnEnterState: {}", _name);
}

void LoggerState::OnExitState() const {
    Log::Info("OnExitState: {}", _name);
}

void StateMachineExample::Awake() {
    ForceSetState(0);
}

void StateMachineExample::Update() {
    if (!Input().WasPressed(kClick))
        return;
    Log::Info("Mouse was Clicked");
    Toggle();
}

bool StateMachineExample::Toggle() {
    // Wraps round the array: from 0, (0 + 1) % 2 gives 1; from 1, 2 % 2 gives 0.
    const std::size_t next = (_current + 1) % _states.size();
    // Both answers come before any change, so a refusal leaves the machine as it was. If the
    // current state refuses, the next one is not asked.
    if (!_states[_current].CanExitState() || !_states[next].CanEnterState())
        return false;
    _states[_current].OnExitState();
    _current = next;
    _states[_current].OnEnterState();
    return true;
}

void StateMachineExample::ForceSetState(std::size_t index) {
    _current = index;
    _states[_current].OnEnterState();
}

void SampleState::OnInit() {
    Log::Info("Init");
}

void SampleState::OnEnter() {
    Log::Info("Enter");
}

void SampleState::OnUpdate() {
    _timer += Time::Delta();
    if (_timer >= timeout)
        Finish();
}

void SampleState::OnExit() {
    Log::Info("Exit");
    _timer = 0;
}

void SampleState::OnPause() {
    Log::Info("Pause");
}

} // namespace varnel
