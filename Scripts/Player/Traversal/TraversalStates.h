#pragma once

#include "Engine/Graphs/Tasks.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Player/Swing/AerialState.h"

namespace varnel {

class WallDetection;
class WallRun;
class WebShooterManager;

/// Holds the player on a wall without gravity, upright and leaning out from it with the feet on its face, and runs
/// across it the way the stick points: along the wall, up it or down it, at up to `_movementSpeed` times the stick;
/// leaving, the player stands straight again, clear of the wall. Each physics step tells the graph through
/// `_wallDetected` whether the wall goes on ahead. The camera looks along the wall, turned a little towards it.
class WallRunState : public StateBase {
protected:
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    Param<Handle<RigidbodyVariable>> _rb;
    Param<Handle<Vector3Variable>> _directionInput;
    Param<Handle<FloatVariable>> _inputMag;
    /// Metres a second at full stick.
    Param<Handle<FloatVariable>> _movementSpeed;
    Param<Handle<WallRun>> _wallRun;
    Param<Handle<WallDetection>> _wallDetection;
    Param<Handle<Vector3Variable>> _wallNormal;
    Param<Handle<TransformVariable>> _wallRunOrientation;
    Param<Handle<BoolVariable>> _wallDetected;

private:
    [[nodiscard]] Handle<Rigidbody> Body() const;
    /// Along the wall towards `runDirection` at up to the stick's share of the run speed, the feet drawn to
    /// `standOff` metres from its face.
    void Run(Rigidbody& body, Vec3 runDirection, Vec3 normal, const Handle<WallDetection>& detection,
             float standOff) const;
    void SetMixer() const;
    /// Moves the upright body out along the wall's normal until its capsule clears the wall.
    void StepOutOfTheWall() const;

    VARNEL_CLASS(WallRunState, StateBase, _rb, _directionInput, _inputMag, _movementSpeed, _wallRun, _wallDetection,
                 _wallNormal, _wallRunOrientation, _wallDetected)
};

/// The leap off a wall: at least 20 m/s upward and 6 m/s out from the face, the leap animation of the side the
/// player ran to, then a flight without drag that the stick steers. Where the wall ends just above the player, the
/// leap goes over its top instead: up past the edge and, sliding up the face until clear of it, on over the roof.
class WallRunJumpState : public AerialState {
protected:
    void OnEnter() override;
    [[nodiscard]] bool AirResistance() const override { return false; }
    void HandleInput() override;

    // The wall run and wall detection are the aerial state's own parameters.
    Param<Handle<Vector3Variable>> _wallNormal;
    Param<Handle<RigidbodyVariable>> _rb;

private:
    void LeapOffTheWall(Vec3 normal) const;

    /// Over the top of the wall, horizontally; zero for a plain leap.
    Vec3 m_topOutDirection = kZero;

    VARNEL_CLASS(WallRunJumpState, AerialState, _wallNormal, _rb)
};

/// Carries the kinematic player in a straight line to the grapple detector's attach point at `_speed` metres a
/// second, after letting go of both lines `_webShooterStopDelayDuration` seconds in, turned towards it about the
/// vertical. The body never passes into a building or the ground: it stops short of one in the way and finishes,
/// with success when the point is within reach there (it lies on that surface), else with failure. Finishes with
/// success on arrival.
class WebDashState : public StateBase {
protected:
    void OnEnter() override;
    void OnExit() override;
    void OnFixedUpdate() override;

    Param<Handle<WebShooterManager>> _webShooterManager;
    Param<Handle<BoolVariable>> _startGrapplePointDash;
    float _speed = 40;
    float _stopWebShooterDuration = 0.2f;
    float _webShooterStopDelayDuration = 0.1f;
    float m_timeToStopWebShooter = 0;
    bool m_stoppedWebShooter = false;

    VARNEL_CLASS(WebDashState, StateBase, _webShooterManager, _startGrapplePointDash, _speed, _stopWebShooterDuration,
                 _webShooterStopDelayDuration)
};

/// The moment the lines fly out to a grapple point: only its animation and sounds.
class GrapplePointShootingState : public StateBase {
    VARNEL_CLASS(GrapplePointShootingState, StateBase)
};

/// Hangs, held on all axes, at the attach point (or as near as a building in the way allows) and looks the way of
/// the stick. Tells the graph how to leave by
/// "landing_index": 2 from a building edge or while the swing button is held, else 0.
class GrapplePointHangState : public StateBase {
protected:
    void OnEnter() override;
    void OnExit() override;
    void OnFixedUpdate() override;

    Param<Handle<BoolVariable>> _inputDirectionDetected;
    Param<Handle<Vector3Variable>> _inputDirection;
    Param<Handle<BoolVariable>> _jumpInputDown;
    Param<Handle<BoolVariable>> _swingInputDetected;
    Vec3 fwd = kZero;

    VARNEL_CLASS(GrapplePointHangState, StateBase, _inputDirectionDetected, _inputDirection, _jumpInputDown,
                 _swingInputDetected)
};

/// Walks along the edge of a grapple point while the edge goes on under the stick, starts a jump takedown on the
/// targeted enemy below, and keeps looking for the next grapple target.
class GrapplePointMovementState : public StateBase {
public:
    [[nodiscard]] static constexpr std::string_view JumpTakedownTrigger() { return "jump_takedown"; }

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    Param<Handle<FloatVariable>> _directionInputMagnitude;
    Param<Handle<Vector3Variable>> _directionInput;
    Param<Handle<BoolVariable>> _directionInputDetected;
    Param<Handle<FloatVariable>> _movementSpeed;
    Param<Handle<TransformVariable>> _enemyTarget;
    Param<Handle<BoolVariable>> _takedownInputDetected;
    Param<Handle<TransformVariable>> _victim;
    /// The edge's axis; kept from the last grapple point that had one.
    Vec3 mDirection = kZero;

private:
    void UpdateEdgeDirection();
    void Move();
    bool TryJumpTakedown();
    [[nodiscard]] Vec3 Input() const;

    float m_mixerValue = 0;

    VARNEL_CLASS(GrapplePointMovementState, StateBase, _directionInputMagnitude, _directionInput,
                 _directionInputDetected, _movementSpeed, _enemyTarget, _takedownInputDetected, _victim)
};

/// Passes when the hang's "landing_index" is `landingIndex`: 0 walks the grapple point, 2 vaults off the edge.
class CheckGrappleLanding : public ConditionTask {
    bool OnCheck() override;

    int landingIndex = 0;

    VARNEL_CLASS(CheckGrappleLanding, ConditionTask, landingIndex)
};

/// The vault up and over a roof edge: forward along the facing, or the stick within 60 degrees of it, and up.
class BuildingEdgeGrapplePointJumpState : public AerialState {
protected:
    void OnEnter() override;
    void OnExit() override;
    [[nodiscard]] bool CanFreeStyle() const override { return false; }

    float forwardSpeed = 10;
    float upSpeed = 10;

    VARNEL_CLASS(BuildingEdgeGrapplePointJumpState, AerialState, forwardSpeed, upSpeed)
};

} // namespace varnel
