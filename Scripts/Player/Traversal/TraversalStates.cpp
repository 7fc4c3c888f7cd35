#include "Scripts/Player/Traversal/TraversalStates.h"

#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Graphs/Blackboard.h"
#include "Engine/Loop/Time.h"
#include "Scripts/Combat/Health/ITakedownable.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Core/Utilities/CharacterRotator.h"
#include "Scripts/Core/Utilities/PhysicsUtility.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"
#include "Scripts/Environment/City/Buildings/Building.h"
#include "Scripts/Player/Camera/CameraRigManager.h"
#include "Scripts/Player/States/BodySweep.h"
#include "Scripts/Player/Traversal/GrapplePoint.h"
#include "Scripts/Player/Traversal/GrapplePointDetectorSO.h"
#include "Scripts/Player/Traversal/WallDetection.h"
#include "Scripts/Player/Traversal/WallRun.h"
#include "Scripts/Player/Web/WebShooterManager.h"

namespace varnel {
namespace {

constexpr Vec2 kNoClamp{0, 0};

// The wall run.
/// Metres a second squared of the run along the wall, before the cap of the stick's share of the run speed.
constexpr float kWallRunForce = 500;
/// The feet are drawn onto the wall: the gap closed per second, and the fastest pull.
constexpr float kWallPullRate = 12;
constexpr float kWallPullSpeed = 6;
/// Where on the body the wall is looked for, how far out the probe starts and how far it reaches.
constexpr float kWallProbeOut = 0.5f;
constexpr float kWallProbeRange = 3;
/// The feet stop this far short of the wall's face.
constexpr float kFeetGap = 0.02f;
/// How far the upright body leans out from the wall, in metres out per metre up: running up or down it, where it
/// faces the wall, and running along it, where it faces the way it runs.
constexpr float kLeanRunningUp = 0.3f;
constexpr float kLeanRunningAlong = 0.6f;
/// How fast the body turns into its stance on the wall, per second.
constexpr float kWallTiltRate = 12;
constexpr float kWallLookAhead = 1.5f;
/// How far the camera turns from along the wall towards it, as the tangent of the angle: under 10 degrees, so that
/// the stick held forward does not count as pointing into the wall when the run is looked for again.
constexpr float kWallCameraTurnIn = 0.1f;
constexpr float kWallJumpUpSpeed = 20;
/// Metres a second out from the wall that a leap off it starts with.
constexpr float kWallJumpOffSpeed = 6;
constexpr float kWallJumpSteerRate = 2.5f;
/// Over the top of a wall that ends: up past the edge and on, well onto the roof.
constexpr float kTopOutUpSpeed = 8;
constexpr float kTopOutForwardSpeed = 6;
/// The wall has ended when it is gone this far above the probe's usual height, a metre over the feet.
constexpr float kTopOutProbeRise = 1.5f;

// The dash, the hang and the edge walk.
constexpr float kArrivedSquaredDistance = 0.1f;
/// A dash stopped by a wall or roof this close to its point has reached it: the point lies on that surface.
constexpr float kReachedWhenBlockedDistance = 1.5f;
constexpr float kCameraFollowSquaredDistance = 25;
constexpr float kCameraTurnRate = 10;
constexpr float kHangPullSpeed = 4;
constexpr float kWalkStickThreshold = 0.1f;
constexpr Vec3 kEdgeProbeDrop{0, -2, 0};
constexpr float kEdgeProbeLength = 2;
constexpr float kMixerEaseRate = 10;
constexpr float kVaultInputAngle = 60;

constexpr std::string_view kLandingIndex = "landing_index";
constexpr int kLandingFromPoint = 0;
constexpr int kLandingFromEdge = 2;

constexpr RigidbodyConstraints kFreezeRotationAndHeight{.positionY = true, .rotation = true};

/// The body on a wall: upright, leaning out from it, and how far its feet stand off the face so that the leaning
/// body clears it.
struct WallStance {
    Quat rotation;
    float standOff = 0;
};

/// Running up or down the wall the body faces it, running along it the body faces the way it runs, and in between
/// it turns as far as the run goes across. Absent for a wall without a horizontal normal.
std::optional<WallStance> StanceOnWall(Vec3 runDirection, Vec3 normal, float bodyRadius) {
    const Vec3 out = Utility::AsXZOnlyV3(normal);
    if (SquaredLength(out) <= 0)
        return std::nullopt;
    const Vec3 outward = Normalized(out);
    const Vec3 along = Utility::AsXZOnlyV3(ProjectOnPlane(runDirection, outward));
    const float alongShare = std::min(1.0f, Length(along));
    const Vec3 facing = alongShare > 0 ? Lerp(-outward, Normalized(along), alongShare) : -outward;
    const Vec3 up = Normalized(kUp + outward * Lerp(kLeanRunningUp, kLeanRunningAlong, alongShare));
    // The lean carries the body's lowest sphere out from the feet by its radius times the lean's sine.
    const float standOff = bodyRadius * (1 - Dot(up, outward)) + kFeetGap;
    return WallStance{LookRotation(Normalized(ProjectOnPlane(facing, up)), up), standOff};
}

Handle<GrapplePointDetectorSO> Detector() {
    return GrapplePointDetectorSO::Instance();
}

Vec3 CameraForward() {
    const Handle<TransformVariable> camera = ScriptableVariableHolder::Instance().MainCameraVariable;
    const Handle<SceneObject> object = camera ? camera->Value() : nullptr;
    return object ? Utility::AsXZOnlyV3(object->Forward()) : kZero;
}

void TurnCameraTowards(Vec3 direction, float deltaTime, float multiplier = 1) {
    CameraRigManager::Instance().LookTowardsDirection(direction, deltaTime, false, multiplier, kNoClamp);
}

/// The body moved straight towards `target` by at most `step` metres, landing on it when closer, never into a
/// building or the ground. Tells whether something stopped it.
bool SweepTowardsPoint(SceneObject& transform, Vec3 target, float step) {
    return SweepBodyTo(transform, MoveTowards(transform.Position(), target, step));
}

} // namespace

VARNEL_REGISTER(WallRunState)
VARNEL_REGISTER(WallRunJumpState)
VARNEL_REGISTER(WebDashState)
VARNEL_REGISTER(GrapplePointShootingState)
VARNEL_REGISTER(GrapplePointHangState)
VARNEL_REGISTER(GrapplePointMovementState)
VARNEL_REGISTER(BuildingEdgeGrapplePointJumpState)
VARNEL_REGISTER(CheckGrappleLanding)

bool CheckGrappleLanding::OnCheck() {
    return GetBlackboard().Get<int>(kLandingIndex) == landingIndex;
}

// --- Wall run ---

Handle<Rigidbody> WallRunState::Body() const {
    const Handle<RigidbodyVariable> variable = _rb.Get();
    const Handle<Rigidbody> bound = variable ? variable->Value() : nullptr;
    return bound ? bound : rb;
}

void WallRunState::OnEnter() {
    StateBase::OnEnter();
    if (const Handle<Rigidbody> body = Body())
        body->useGravity = false;
}

// Upright again, facing the wall: off it the body must stand as every other state expects.
void WallRunState::OnExit() {
    StateBase::OnExit();
    if (const Handle<Rigidbody> body = Body())
        body->useGravity = true;
    const Vec3 intoWall = Utility::AsXZOnlyV3(-ValueOf(_wallNormal));
    const Vec3 facing = SquaredLength(intoWall) > 0 ? intoWall : Utility::AsXZOnlyV3(transform->Forward());
    if (SquaredLength(facing) > 0)
        transform->SetRotation(LookRotation(Normalized(facing), kUp));
    StepOutOfTheWall();
}

// The feet ran a hair off the face; standing, the body's width would reach into the wall, so it steps back out by as
// much before the leap or the fall begins.
void WallRunState::StepOutOfTheWall() const {
    const Handle<WallDetection> detection = _wallDetection.Get();
    const Handle<CapsuleCollider> capsule = transform->GetComponent<CapsuleCollider>();
    const Vec3 normal = Utility::AsXZOnlyV3(ValueOf(_wallNormal));
    if (!detection || !capsule || SquaredLength(normal) <= 0)
        return;
    const Vec3 out = Normalized(normal);
    if (!detection->AttachedToWallRayCast(-out, false, out * kWallProbeOut, kWallProbeRange))
        return;
    const float gap = detection->LastHit().distance - kWallProbeOut;
    const float clearance = capsule->radius + kFeetGap;
    if (gap < clearance)
        transform->SetPosition(transform->Position() + out * (clearance - gap));
}

void WallRunState::OnFixedUpdate() {
    const Handle<Rigidbody> body = Body();
    const Handle<WallRun> wallRun = _wallRun.Get();
    const Handle<TransformVariable> orientationVariable = _wallRunOrientation.Get();
    const Handle<SceneObject> orientation = orientationVariable ? orientationVariable->Value() : nullptr;
    if (!body || !wallRun || !orientation)
        return;
    const Vec3 normal = ValueOf(_wallNormal);
    const Handle<WallDetection> detection = _wallDetection.Get();

    wallRun->OrientateWallRunInput();
    const Handle<CapsuleCollider> capsule = transform->GetComponent<CapsuleCollider>();
    const std::optional<WallStance> stance =
        StanceOnWall(orientation->Forward(), normal, capsule ? capsule->radius : 0);
    Run(*body, orientation->Forward(), normal, detection, stance ? stance->standOff : kFeetGap);
    SetMixer();
    if (stance)
        transform->SetRotation(
            Slerp(transform->Rotation(), stance->rotation, std::min(1.0f, kWallTiltRate * Time::kFixedDelta)));

    const Vec3 position = transform->Position();
    const bool wallAhead =
        detection &&
        detection->CheckNextWall(position + normal,
                                 position + orientation->Forward() * wallRun->DirectionInputMag() * kWallLookAhead);
    if (const Handle<BoolVariable> detected = _wallDetected.Get())
        detected->SetValue(wallAhead);
}

// The velocity is set rather than pushed: a force would land in the next step on top of the cap, and the run would go
// faster than its speed by a whole step's push.
void WallRunState::Run(Rigidbody& body, Vec3 runDirection, Vec3 normal, const Handle<WallDetection>& detection,
                       float standOff) const {
    const float stick = ValueOf(_inputMag);
    const float topSpeed = stick * ValueOf(_movementSpeed);
    const Vec3 along =
        ProjectOnPlane(body.Velocity(), normal) + runDirection * (stick * kWallRunForce * Time::kFixedDelta);
    float pull = kWallPullSpeed;
    if (detection && detection->AttachedToWallRayCast(-normal, false, normal * kWallProbeOut, kWallProbeRange)) {
        const float gap = detection->LastHit().distance - kWallProbeOut - standOff;
        pull = std::clamp(gap * kWallPullRate, 0.0f, kWallPullSpeed);
    }
    body.SetVelocity(ClampLength(along, topSpeed) - normal * pull);
}

void WallRunState::SetMixer() const {
    if (!mAnimationState) {
        Log::Warning("[WallRunState] No animation state to set the wall-run mixer on");
        return;
    }
    if (mAnimationState->Kind() != AnimationKind::DirectionalMixer) {
        Log::Error("[WallRunState] The wall-run animation is a {}, not a directional mixer",
                   EnumName(mAnimationState->Kind()));
        return;
    }
    _wallRun.Get()->SetAnimations(*mAnimationState);
}

// The camera looks along the wall, turned towards it only enough to keep the runner in view. Turned to face the
// wall, the wall would fill the view, and the stick, which steers by the camera, would aim forward into the wall:
// the run would climb whatever the player meant, and every leap off the wall would be steered back onto it.
void WallRunState::OnUpdate() {
    const Handle<WallRun> wallRun = _wallRun.Get();
    if (!wallRun)
        return;
    const Vec3 intoWall = -Utility::AsXZOnlyV3(ValueOf(_wallNormal));
    TurnCameraTowards(wallRun->WallForward() + kWallCameraTurnIn * intoWall, Time::Delta());
}

void WallRunJumpState::OnEnter() {
    const Handle<WallRun> wallRun = _wallRun.Get();
    if (const Handle<AnimationSO> animation = _animation.Get(); animation && wallRun)
        animation->SetAnimationIndex(wallRun->WallRunInput().x < 0 ? 0 : 1);
    AerialState::OnEnter();
    if (rb) {
        const Handle<WallDetection> detection = _wallDetection.Get();
        const Vec3 normal = ValueOf(_wallNormal);
        // Looked for above the usual probe: the run leaves its wall as soon as the wall stops a stride ahead, while
        // the face still reaches past the body's middle.
        const bool wallEnded =
            detection && !detection->AttachedToWallRayCast(
                             -normal, false, normal * kWallProbeOut + kUp * kTopOutProbeRise, kWallProbeRange);
        m_topOutDirection = wallEnded ? Utility::AsXZOnlyV3(-normal) : kZero;
        if (wallEnded)
            rb->SetVelocity(m_topOutDirection * kTopOutForwardSpeed + kUp * kTopOutUpSpeed);
        else
            LeapOffTheWall(normal);
    }
    AudioManager::Instance().PlayGruntSound();
}

// Out from the face as well as up: a leap that kept to the wall, as the run's pull onto it would have it, would be
// caught by the same wall at the next press of the swing button instead of leaving it for a web.
void WallRunJumpState::LeapOffTheWall(Vec3 normal) const {
    const Vec3 out = Normalized(Utility::AsXZOnlyV3(normal));
    const Vec3 velocity = rb->Velocity();
    const Vec3 along = ProjectOnPlane(Utility::AsXZOnlyV3(velocity), out);
    rb->SetVelocity(along + out * kWallJumpOffSpeed + kUp * std::max(velocity.y, kWallJumpUpSpeed));
}

void WallRunJumpState::HandleInput() {
    if (!rb)
        return;
    // Until the feet clear the edge the face stops the body; the push onto the roof is kept up until they do.
    if (SquaredLength(m_topOutDirection) > 0) {
        rb->SetVelocity(Utility::WithY(m_topOutDirection * kTopOutForwardSpeed, rb->Velocity().y));
        CharacterRotator::LerpLookTowardsDirection(*transform, m_topOutDirection);
        return;
    }
    const Vec3 horizontal = Utility::AsXZOnlyV3(rb->Velocity());
    if (ValueOf(_inputDetected))
        PhysicsUtility::ChangeVelocityByLerping(*rb, ValueOf(_input) * Length(horizontal), kWallJumpSteerRate);
    CharacterRotator::LerpLookTowardsDirection(*transform, Utility::AsXZOnlyV3(rb->Velocity()));
}

// --- Web dash ---

void WebDashState::OnEnter() {
    StateBase::OnEnter();
    if (const Handle<BoolVariable> start = _startGrapplePointDash.Get())
        start->SetValue(false);
    if (rb)
        rb->SetKinematic(true);
    m_stoppedWebShooter = false;
    m_timeToStopWebShooter = Time::Now() + _webShooterStopDelayDuration;
    // Turned about the vertical only: a body tilted towards a point above leans into the wall it stands at.
    if (const Handle<GrapplePointDetectorSO> detector = Detector()) {
        const Vec3 towards = Utility::AsXZOnlyV3(detector->AttachPoint() - transform->Position());
        const Vec3 facing = SquaredLength(towards) > 0 ? towards : Utility::AsXZOnlyV3(transform->Forward());
        CharacterRotator::LookTowardsDirection(*transform, facing);
    }
}

void WebDashState::OnExit() {
    StateBase::OnExit();
    if (rb)
        rb->SetKinematic(false);
}

void WebDashState::OnFixedUpdate() {
    const Handle<GrapplePointDetectorSO> detector = Detector();
    if (!detector)
        return;
    if (!m_stoppedWebShooter) {
        if (Time::Now() <= m_timeToStopWebShooter)
            return;
        if (const Handle<WebShooterManager> launchers = _webShooterManager.Get()) {
            launchers->StopShooter(WebShooterHand::Left, _stopWebShooterDuration);
            launchers->StopShooter(WebShooterHand::Right, _stopWebShooterDuration);
        }
        m_stoppedWebShooter = true;
    }
    const Vec3 target = detector->AttachPoint();
    const bool blocked = SweepTowardsPoint(*transform, target, _speed * Time::kFixedDelta);
    const float squaredDistance = SquaredLength(target - transform->Position());
    if (blocked) {
        // Short of a point on the surface in the way it has arrived; short of one beyond it, the graph lets go.
        Finish(squaredDistance < kReachedWhenBlockedDistance * kReachedWhenBlockedDistance);
    } else if (squaredDistance < kArrivedSquaredDistance) {
        transform->SetPosition(target);
        Finish();
    } else if (squaredDistance > kCameraFollowSquaredDistance) {
        CameraRigManager::Instance().LookTowardsPoint(target, kCameraTurnRate * Time::kFixedDelta, false, 1, kNoClamp);
    }
}

// --- Hanging at the point ---

void GrapplePointHangState::OnEnter() {
    StateBase::OnEnter();
    if (rb)
        rb->constraints = RigidbodyConstraints::FreezeAll();
    fwd = Utility::AsXZOnlyV3(transform->Forward());
    const Handle<GrapplePointDetectorSO> detector = Detector();
    const Handle<IGrapple> current = detector ? detector->GrappleCurrent() : nullptr;
    const bool onEdge = current && current.As<BuildingEdgeGrapple>();
    GetBlackboard().Set<int>(kLandingIndex, onEdge ? kLandingFromEdge : kLandingFromPoint);
}

void GrapplePointHangState::OnExit() {
    StateBase::OnExit();
    if (rb)
        rb->constraints = RigidbodyConstraints::FreezeRotation();
}

void GrapplePointHangState::OnFixedUpdate() {
    if (ValueOf(_swingInputDetected))
        GetBlackboard().Set<int>(kLandingIndex, kLandingFromEdge);
    if (const Handle<GrapplePointDetectorSO> detector = Detector())
        SweepTowardsPoint(*transform, detector->AttachPoint(), kHangPullSpeed * Time::kFixedDelta);
    const Vec3 look = ValueOf(_inputDirectionDetected) ? ValueOf(_inputDirection) : fwd;
    CharacterRotator::LookTowardsDirection(*transform, look);
    TurnCameraTowards(look, kCameraTurnRate * Time::kFixedDelta);
}

// --- Walking along the edge ---

void GrapplePointMovementState::OnEnter() {
    StateBase::OnEnter();
    UpdateEdgeDirection();
    if (rb)
        rb->constraints = kFreezeRotationAndHeight;
    if (const Handle<BoolVariable> takedown = _takedownInputDetected.Get())
        takedown->SetValue(false);
}

void GrapplePointMovementState::OnExit() {
    StateBase::OnExit();
    if (rb)
        rb->constraints = RigidbodyConstraints::FreezeRotation();
    GetBlackboard().Set<bool>(JumpTakedownTrigger(), false);
    if (const Handle<GrapplePointDetectorSO> detector = Detector())
        detector->DisableUI();
}

void GrapplePointMovementState::UpdateEdgeDirection() {
    const Handle<GrapplePointDetectorSO> detector = Detector();
    const Handle<IGrapple> current = detector ? detector->GrappleCurrent() : nullptr;
    const Handle<GrapplePoint> point = current.As<GrapplePoint>();
    if (!point)
        return;
    if (point->AxisDirection() == GrapplePointDirection::X)
        mDirection = kRight;
    else if (point->AxisDirection() == GrapplePointDirection::Z)
        mDirection = kForward;
}

void GrapplePointMovementState::OnUpdate() {
    Move();
    if (TryJumpTakedown())
        return;
    if (const Handle<GrapplePointDetectorSO> detector = Detector())
        detector->FindAndPlay(CameraForward(), true);
}

Vec3 GrapplePointMovementState::Input() const {
    return ValueOf(_directionInput);
}

void GrapplePointMovementState::Move() {
    if (!rb)
        return;
    const Vec3 input = Input();
    const float stick = ValueOf(_directionInputMagnitude);
    const Handle<GrapplePointDetectorSO> detector = Detector();
    if (ValueOf(_directionInputDetected) && stick > kWalkStickThreshold && detector) {
        const Vec3 probe = input + kEdgeProbeDrop;
        if (Physics::Raycast(transform->Position() + kUp, probe, kEdgeProbeLength, detector->GetLayerMask(),
                             Triggers::Include)) {
            const Vec3 along = Angle(input, mDirection) > 90 ? -mDirection : mDirection;
            rb->SetVelocity(along * ValueOf(_movementSpeed));
            m_mixerValue = stick;
            if (mAnimationState)
                mAnimationState->SetParameter(m_mixerValue);
            CharacterRotator::LookTowardsDirection(*transform, along);
            return;
        }
    }
    rb->SetVelocity(kZero);
    m_mixerValue -= m_mixerValue * std::min(1.0f, kMixerEaseRate * Time::Delta());
    if (mAnimationState)
        mAnimationState->SetParameter(m_mixerValue);
    const Vec3 facing = ValueOf(_directionInputDetected) ? input : Utility::AsXZOnlyV3(transform->Forward());
    CharacterRotator::LookTowardsDirection(*transform, facing);
}

bool GrapplePointMovementState::TryJumpTakedown() {
    const Handle<TransformVariable> enemyTarget = _enemyTarget.Get();
    const Handle<SceneObject> enemy = enemyTarget ? enemyTarget->Value() : nullptr;
    if (!enemy || !ValueOf(_takedownInputDetected))
        return false;
    if (const Handle<TransformVariable> victim = _victim.Get())
        victim->SetValue(enemy);
    if (rb)
        rb->SetVelocity(kZero);
    if (const Handle<ITakedownable> takedownable = enemy->GetComponent<ITakedownable>())
        takedownable->PrepareToTakenDown();
    GetBlackboard().Set<bool>(JumpTakedownTrigger(), true);
    return true;
}

// --- The vault over a roof edge ---

void BuildingEdgeGrapplePointJumpState::OnEnter() {
    AerialState::OnEnter();
    CameraRigManager::Instance().ActivateSpeedFX(true);
    AudioManager::Instance().PlayGruntSound();
    const Vec3 facing = Utility::AsXZOnlyV3(transform->Forward());
    Vec3 direction = facing;
    if (ValueOf(_inputDetected)) {
        const Vec3 input = Utility::AsXZOnlyV3(ValueOf(_input));
        // Angle reads 0 when it cannot be measured, so a zero facing or stick takes the stick.
        if (Angle(facing, input) <= kVaultInputAngle)
            direction = input;
    }
    if (rb)
        rb->SetVelocity(Normalized(direction) * forwardSpeed + kUp * upSpeed);
}

void BuildingEdgeGrapplePointJumpState::OnExit() {
    AerialState::OnExit();
    CameraRigManager::Instance().ActivateSpeedFX(false);
}

} // namespace varnel
