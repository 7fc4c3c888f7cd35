#pragma once

#include "Scripts/Player/Swing/AerialState.h"

namespace varnel {

/// A jump from the ground: one upward kick on entering, then the stick sets the horizontal speed directly, without
/// drag. No stick input means no horizontal motion.
class JumpState : public AerialState {
protected:
    void OnEnter() override;
    [[nodiscard]] bool AirResistance() const override { return false; }
    void HandleInput() override;

    /// Metres a second upwards, whatever the mass.
    Param<Handle<FloatVariable>> _jumpUpForce;
    /// Horizontal metres a second at full stick.
    Param<Handle<FloatVariable>> _speed;

    VARNEL_CLASS(JumpState, AerialState, _jumpUpForce, _speed)
};

/// The short state after touching down: the player keeps moving along the stick at `_movementSpeed`, and the camera
/// turns towards the facing at the moment of landing.
class LandingState : public StateBase {
protected:
    void OnEnter() override;
    void OnUpdate() override;

    Param<Handle<Vector3Variable>> _directionInput;
    /// Metres a second.
    Param<Handle<FloatVariable>> _movementSpeed;
    /// Level; taken on entering.
    Vec3 m_lookDirection = kZero;

    VARNEL_CLASS(LandingState, StateBase, _directionInput, _movementSpeed)
};

} // namespace varnel
