/*
 * Runs one airborne physics step as a fixed chain: drag and the speed limit act on the body first,
 * then steering, tricks and the push off edges, and last the web, grapple and camera work. The
 * step needs the rigidbody cached by the base's entry and does nothing without one. Steering and
 * tricks are virtual, so a derived state can replace them and keep the rest of the chain. The held
 * swing button takes precedence over a triggered swing skill, and trick timing lives in fields
 * that entering does not reset, so a cooldown carries over into the next flight.
 */
#include "Scripts/Player/Swing/AerialState.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Controls/OnScreenControls.h"
#include "Scripts/Core/Utilities/CharacterRotator.h"
#include "Scripts/Core/Utilities/PhysicsUtility.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/Player/Animation/GenericAnimationContainerSO.h"
#include "Scripts/Player/Camera/CameraRigManager.h"
#include "Scripts/Player/Swing/Anchors/WebSwingOptimalPointCalculator.h"
#include "Scripts/Player/Traversal/GrapplePointDetectorSO.h"
#include "Scripts/Player/Traversal/WallDetection.h"
#include "Scripts/Player/Traversal/WallRun.h"

namespace varnel {

VARNEL_REGISTER(AerialState)

namespace {

/// A stick deflection below this on both axes is no trick.
constexpr float kTrickDeadZone = 0.1f;
/// The share of a trick's animation at which it counts as done.
constexpr float kTrickDoneAt = 0.99f;
const std::string kSwingSkillEvent = "OnSwingSkillEvent";
/// Following the velocity, the camera turns gently and keeps to the upper part of its height range.
constexpr float kFollowVelocityTurn = 0.5f;
constexpr Vec2 kFollowVelocityHeights{0.4f, 1};
constexpr float kFollowVelocityLookSpeedY = 0.5f;
/// Following the facing, it turns harder and anywhere in its range.
constexpr float kFollowFacingTurn = 2;

// The larger axis decides, and a tie goes to the sideways one: (0.3, -0.8) gives Backward, (0.5,
// 0.5) gives Clockwise. A zero stick falls through to CounterClockwise, so the caller has to rule
// out a centred stick before it plays the result.
AerialFreestyleName TrickFor(Vec3 stick) {
    if (std::abs(stick.x) < std::abs(stick.y))
        return stick.y > 0 ? AerialFreestyleName::Forward : AerialFreestyleName::Backward;
    return stick.x > 0 ? AerialFreestyleName::Clockwise : AerialFreestyleName::CounterClockwise;
}

// May be null when the container has no entry for the trick; callers test the pointer before
// reading it.
const AnimationTransition* TrickTransition(AerialFreestyleName trick) {
    return GenericAnimationContainerSO::Instance().SwingFreestyleAnimations.Find(trick);
}

} // namespace

void AerialState::OnEnter() {
    StateBase::OnEnter();
    m_startTime = Time::Now();
    // A trigger still set from before this entry would otherwise fire the skill on the first
    // physics step.
    if (const Handle<BoolVariable> trigger = _swingSkillTriggered.Get())
        trigger->SetValue(false);
    // CanFreeStyle is virtual, so a derived state without tricks enters with the on-screen stick
    // off.
    SetRightStickEnabled(CanFreeStyle());
}

void AerialState::OnExit() {
    StateBase::OnExit();
    SetRightStickEnabled(false);
    if (const Handle<GrapplePointDetectorSO> detector = GrapplePointDetectorSO::Existing())
        detector->DisableUI();
}

void AerialState::SetRightStickEnabled(bool enabled) const {
    if (const Handle<OnScreenStick> stick = ScriptableVariableHolder::Instance().RightStick())
        stick->SetEnabled(enabled);
}

void AerialState::OnFixedUpdate() {
    if (!rb)
        return;
    ApplyDrag();
    PhysicsUtility::ClampSpeed(*rb);
    HandleInput();
    HandleSwingFreestyle();
    PushOffEdges();
    // With the button held, a detected wall replaces the anchor search for this step; when either
    // wall helper is unset, the search runs every time. The skill is looked at only while the
    // button is not held.
    if (ValueOf(_swingInputDetected)) {
        const Handle<WallDetection> wall = _wallDetection.Get();
        const Handle<WallRun> wallRun = _wallRun.Get();
        if (wall && wallRun && wall->DetectWall())
            wallRun->CheckViableToWallRun();
        else
            AssetOf(_pointCalculator).Find();
    } else if (ValueOf(_swingSkillTriggered)) {
        // Without a skill in the slot the rest of the step is skipped.
        if (!TriggerSwingSkill())
            return;
    }
    if (const Handle<GrapplePointDetectorSO> detector = GrapplePointDetectorSO::Instance())
        detector->FindAndPlay(Utility::AsXZOnlyV3(CameraForward()), false);
    if (_reorientCamera)
        ReorientCamera();
}

void AerialState::ReorientCamera() const {
    CameraRigManager& camera = CameraRigManager::Instance();
    if (_cameraFollowVelocity)
        camera.LookTowardsDirection(rb->Velocity(), Time::Delta(), true, kFollowVelocityTurn, kFollowVelocityHeights,
                                    std::nullopt, kFollowVelocityLookSpeedY);
    else
        camera.LookTowardsDirection(Utility::AsXZOnlyV3(transform->Forward()), Time::Delta(), true, kFollowFacingTurn,
                                    {0, 0});
}

Vec3 AerialState::CameraForward() {
    const Handle<TransformVariable> camera = ScriptableVariableHolder::Instance().MainCameraVariable;
    const Handle<SceneObject> object = camera ? camera->Value() : nullptr;
    return object ? object->Forward() : kZero;
}

// The result says only whether the slot holds a skill. One that is not viable here, or an agent
// without a graph, still gives true, so the caller goes on to the grapple targets and the camera.
bool AerialState::TriggerSwingSkill() {
    const Handle<SkillData> skill = ValueOf(_activeSkill);
    if (!skill) {
        Log::Error("No active skill");
        return false;
    }
    if (!skill->IsViable(Agent()))
        Log::Warning("{} is not viable", skill->SkillName());
    else if (const Handle<GraphOwner> graph = Agent().GetComponent<GraphOwner>())
        graph->SendEvent(kSwingSkillEvent);
    return true;
}

void AerialState::HandleSwingFreestyle() {
    if (!CanFreeStyle())
        return;
    const GameConfiguration& tuning = GameConfiguration::Instance();
    const bool held = tuning.RightStickInputDetected && tuning.RightStickInputDetected->Value();
    const Vec3 stick = tuning.RightStickInput ? tuning.RightStickInput->Value() : Vec3();
    const bool centred = std::abs(stick.x) <= kTrickDeadZone && std::abs(stick.y) <= kTrickDeadZone;
    // The trick handle is kept after its animation ends, so it takes all three tests to tell that
    // a trick is still running. From 0.99 of its length on it no longer blocks what follows.
    const bool tricking = m_trick && m_trick->IsCurrent() && m_trick->NormalizedTime() < kTrickDoneAt;
    // A trick plays out: letting go of the stick, or holding it on, does not cut it short; another direction does.
    const AnimationTransition* asked = TrickTransition(TrickFor(stick));
    if (tricking && (!held || centred || (asked && m_trick->Transition() == *asked)))
        return;
    // After a trick the flight pose comes back; while it shows, it is not asked for again.
    if (!held) {
        if (!mAnimationState || !mAnimationState->IsCurrent())
            PlayAnimation();
        return;
    }
    // Counted from the start of the last trick: with a cooldown of 1 s, a trick begun at 10.0 bars
    // the next until 11.0. It also delays a change of direction in mid-trick. The flag keeps the
    // initial time of 0 from counting as a trick at the start of the game.
    if ((m_hasPlayedTrick && Time::Now() - m_lastFreestyleTime < tuning.FreestyleAnimationCooldown) ||
        !animationComponent)
        return;
    // Held but centred asks for the flight pose, since TrickFor would name a direction even for a
    // zero stick.
    if (centred) {
        PlayAnimation();
        return;
    }
    const AerialFreestyleName trick = TrickFor(stick);
    if (!asked || !*asked)
        return;
    m_trick = animationComponent->Play(*asked);
    // The event sits at the same share that ends the tricking test above, so a trick is reported
    // just as it stops blocking others. The direction is captured by value because the callback
    // runs after this method has returned.
    if (m_trick)
        m_trick->AddEvent(kTrickDoneAt, this, [trick] { StaticVariables::InvokeFreeStylePerformed(trick); });
    m_lastFreestyleTime = Time::Now();
    m_hasPlayedTrick = true;
}

// Looks only at the first collider found, and pushes only within half the detection radius: with a
// radius of 2, a wall 0.8 away pushes and one 1.0 away does not.
void AerialState::PushOffEdges() {
    const GameConfiguration& tuning = GameConfiguration::Instance();
    const std::span<Handle<Collider>, StaticVariables::kCachedHitColliderCount> buffer =
        StaticVariables::CachedHitColliders();
    const Vec3 position = rb->Position();
    if (Physics::OverlapSphere(position, tuning.EdgeDetectionRadius, buffer, tuning.BuildingLayerMask) == 0 ||
        !buffer[0])
        return;
    const Vec3 closest = buffer[0]->ClosestPoint(position);
    if (Distance(closest, position) >= tuning.EdgeDetectionRadius / 2)
        return;
    // Height is dropped after normalizing, so an edge mostly above or below pushes less: a
    // direction of (0.6, 0.8, 0) applies 0.6 of the force, sideways.
    const Vec3 away = Normalized(position - closest);
    rb->AddForce(Vec3(away.x, 0, away.z) * tuning.EdgePreventionForce);
}

void AerialState::ApplyDrag() {
    const GameConfiguration& tuning = GameConfiguration::Instance();
    const Vec3 velocity = rb->Velocity();
    const Vec3 horizontal = Utility::AsXZOnlyV3(velocity);
    if (!AirResistance() || Time::Now() - m_startTime <= _airResistenceDelay ||
        Length(horizontal) <= tuning.AerialMinimumSpeedToActivateAirResistance)
        return;
    // Takes a share of the horizontal velocity and leaves rise and fall alone. With a coefficient
    // of 0.5 and a step of 0.02 s, a horizontal 40 loses 1 percent and becomes 39.6.
    rb->SetVelocity(velocity - horizontal * (tuning.AerialLinearDragCoefficient * Time::Delta()));
}

void AerialState::HandleInput() {
    const Handle<BoolVariable> detected = _inputDetected.Get();
    const Handle<Vector3Variable> inputVariable = _input.Get();
    const Vec3 horizontalVelocity = Utility::AsXZOnlyV3(rb->Velocity());
    if (detected && detected->Value() && inputVariable) {
        Vec3 input = Utility::AsXZOnlyV3(inputVariable->Value());
        // Both vectors need a direction: from a standstill there is no motion to measure the angle
        // against, and the input passes on unchanged.
        if (HasDirection(input) && HasDirection(horizontalVelocity)) {
            if (Dot(input, horizontalVelocity) < 0) {
                // More than a right angle away: ask for the perpendicular of the motion on the input's side instead,
                // so that steering never asks for a reversal.
                const Vec3 motion = Normalized(horizontalVelocity);
                // For motion (0, 0, 1) this is (1, 0, 0). An input of (0.6, 0, -0.8) points
                // backwards but to that side, so it becomes (1, 0, 0) with its length of 1 kept.
                // An exactly opposite input gives a dot product of 0 and takes this side too.
                const Vec3 perpendicular{motion.z, 0, -motion.x};
                input = (Dot(perpendicular, input) >= 0 ? perpendicular : -perpendicular) * Length(input);
            }
        }
        PhysicsUtility::SmoothChangeVelocityByRotating(
            *rb, input, GameConfiguration::Instance().hoveringSmoothRotatingSpeed * Time::Delta());
    }
    // Runs without input as well, and reads the velocity again so that the body turns to the
    // motion as just steered.
    CharacterRotator::LerpLookTowardsDirection(*transform, Utility::AsXZOnlyV3(rb->Velocity()));
}

} // namespace varnel
