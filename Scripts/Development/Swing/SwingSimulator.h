#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// Swings without a hand on the controls, to watch and tune the swing: lifts the player, then holds and lets go of
/// the swing input in turn until the player is on the ground at the start of a round. Development scenes only.
class SwingSimulator : public Component {
public:
    /// Does nothing while a simulation runs.
    void PlaySimulation();
    void StartSwing() const { SetSwingInput(true); }
    void StopSwing() const { SetSwingInput(false); }
    /// Puts the player `_startingHeight` metres higher.
    void Jump() const;

    [[nodiscard]] bool IsSimulating() const { return _simulation.IsRunning(); }

private:
    Routine Simulate();
    void SetSwingInput(bool held) const;

    Handle<TransformVariable> _player;
    Handle<BoolVariable> _swingInputDetected;
    Handle<BoolVariable> _isGrounded;
    float _startingHeight = 20;
    /// Game seconds.
    float _swingStartDelay = 0.5f;
    float _swingDuration = 5;
    float _nextSwingTime = 1;

    RoutineHandle _simulation;

    VARNEL_CLASS(SwingSimulator, Component, _player, _swingInputDetected, _isGrounded, _startingHeight,
                 _swingStartDelay, _swingDuration, _nextSwingTime, PlaySimulation, StartSwing, StopSwing, Jump)
};

} // namespace varnel
