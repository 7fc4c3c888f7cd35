#pragma once

#include "Engine/Variables/Variable.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Player/States/StateBase.h"

namespace varnel {

/// Standing, walking and running, driven by the stick. It owns the velocity every frame: the stick sets it along the
/// facing, and letting go stops the player at once (unless the body is kinematic). A linear mixer as the animation
/// follows the stick's magnitude. Entering eases the camera back to its default view; leaving hides the grapple aim.
class GroundedState : public StateBase {
public:
    /// At or below this the stick counts as released.
    static constexpr float kInputThreshold = 0.1f;

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    Param<Handle<FloatVariable>> _directionInputMagnitude;
    /// Camera-relative movement direction.
    Param<Handle<Vector3Variable>> _directionInput;
    Param<Handle<BoolVariable>> _directionInputDetected;
    /// Metres a second.
    Param<Handle<FloatVariable>> _movementSpeed;

private:
    void BlendAnimation(float magnitude) const;
    void Move(float magnitude) const;

    VARNEL_CLASS(GroundedState, StateBase, _directionInputMagnitude, _directionInput, _directionInputDetected,
                 _movementSpeed)
};

/// On foot while a fight is on: the grounded state with the on-screen attack button shown.
class CombatGroundedState : public GroundedState {
protected:
    void OnEnter() override;

    /// The enemy the fight is with; the attacks read it, this state does not.
    Param<Handle<TransformVariable>> _inputEnemyTarget;

    VARNEL_CLASS(CombatGroundedState, GroundedState, _inputEnemyTarget)
};

/// A dodge on foot: the grounded state under an animation of its own.
class EvadeState : public GroundedState {
    VARNEL_CLASS(EvadeState, GroundedState)
};

} // namespace varnel
