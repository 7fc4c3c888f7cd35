/*
 * Carries the player from firing the web through the swing to the flight after release. On the
 * line, each physics step advances the pendulum first and then tests whether to end the swing,
 * which is only requested through a flag. The shooting state fixes the pendulum's radius and fires
 * from the hand that the anchor search assigned, so a search has to come first. The release state
 * measures the rope angle against the pendulum's swing point, picks an animation and a launch from
 * it, and holds gravity off until its pause is over or it exits.
 */
#include "Scripts/Player/Swing/SwingStates.h"

#include "Engine/Loop/Time.h"
#include "Engine/Math/Rotation.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Core/Utilities/PhysicsUtility.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Player/Animation/AnimationSO.h"
#include "Scripts/Player/Camera/CameraRigManager.h"
#include "Scripts/Player/Swing/Anchors/WebSwingOptimalPointCalculator.h"
#include "Scripts/Player/Swing/Pendulum/CustomPendulum.h"
#include "Scripts/Player/Swing/SwingLabels.h"
#include "Scripts/Player/Traversal/WallDetection.h"
#include "Scripts/Player/Traversal/WallRun.h"
#include "Scripts/Player/Web/WebShooterManager.h"

namespace varnel {
namespace {

/// Below this release angle, facing up, the player leaves without a release animation.
constexpr float kQuietReleaseAngle = 15;
/// Above this release angle, facing up, the player is thrown upwards.
constexpr float kLaunchReleaseAngle = 20;
constexpr float kLaunchPitch = 70;
constexpr float kLeastLaunchSpeed = 10;
/// Every release rises at least this fast.
constexpr float kLiftSpeed = 20;
constexpr float kMusicFade = 1;
/// How hard the camera turns after the swing's motion.
constexpr float kSwingCameraTurn = 2;
/// Seconds after a release that gravity rests.
constexpr float kGravityPause = 2;

} // namespace

VARNEL_REGISTER(SwingState)
VARNEL_REGISTER(SwingShootingState)
VARNEL_REGISTER(SwingingState)
VARNEL_REGISTER(SwingReleaseState)

void SwingState::OnFixedUpdate() {
    if (!rb)
        return;
    CustomPendulum& pendulum = AssetOf(_customPendulum);
    pendulum.Swing();
    // A step that asks for the release offers no wall run, so the two cannot compete.
    if (MustRelease(pendulum)) {
        if (const Handle<BoolVariable> release = _releaseSwing.Get())
            release->SetValue(true);
    } else {
        OfferWallRun();
    }
    CameraRigManager& camera = CameraRigManager::Instance();
    camera.LookTowardsDirection(Normalized(rb->Velocity()), Time::Delta(), true, kSwingCameraTurn, {0, 0});
    camera.UpdateDynamicSwingCameraImmediate();
}

bool SwingState::MustRelease(const CustomPendulum& pendulum) const {
    // Any one of the three ends the swing; the height test holds even while the button is down, so
    // a player level with the web's attach point is let go.
    const bool letGo = !ValueOf(_swingInputDetected);
    const bool atAttachHeight = rb->Position().y >= WebSwingOptimalPointCalculator::Instance().BuildingHitPoint().y;
    return letGo || pendulum.AbovePendulumPoint() || atAttachHeight;
}

void SwingState::OfferWallRun() const {
    const Handle<WallDetection> wall = _wallDetection.Get();
    const Handle<WallRun> wallRun = _wallRun.Get();
    if (wall && wallRun && wall->DetectWall())
        wallRun->CheckViableToWallRun();
}

void SwingState::OnLateUpdate() {
    AssetOf(_customPendulum).LateUpdate();
}

void SwingShootingState::OnEnter() {
    SwingState::OnEnter();
    const WebSwingOptimalPointCalculator& search = AssetOf(_pointCalculator);
    const WebShooterHand hand = search.AssignedHand();
    // The arm that fires is the hand's; without a left one the right serves both.
    const Handle<AnimationSO> left = _leftSwingAnimation.Get();
    const Handle<AnimationSO> shooting = hand == WebShooterHand::Left && left ? left : _rightSwingAnimation.Get();
    if (shooting && animationComponent)
        animationComponent->Play(shooting->Transition());
    AssetOf(_customPendulum).SetInitialRadius();
    WebShooterManager& shooters = AssetOf(_webShooterManager);
    // The callback captures the manager itself, not the local name, and copies the hand, so it can
    // run after this function has returned.
    shooters.StartShooter(hand, search.BuildingHitPoint(), [&shooters, hand] { shooters.StopIK(hand); });
}

// The body hangs from the hand whose line holds it: the table's first animation for the right, its second for the
// left.
void SwingingState::OnEnter() {
    if (const Handle<AnimationSO> animation = _animation.Get())
        animation->SetAnimationIndex(
            WebSwingOptimalPointCalculator::Instance().AssignedHand() == WebShooterHand::Left ? 1 : 0);
    // Runs after the index is set, so whatever the base entry does with the animation already
    // finds the one for this hand.
    SwingState::OnEnter();
}

void SwingingState::OnExit() {
    SwingState::OnExit();
    AssetOf(_customPendulum).ResetVariables();
}

const AnimationTransition* SwingReleaseState::ChooseAnimation(float releaseAngle, bool facingUp) {
    const Handle<AnimationDictionarySO> dictionary = _releaseAnimationDictionary.Get();
    if (!dictionary)
        return nullptr;
    // A quiet release returns before the index moves, so the cycle resumes where it stood: a
    // normal, a quiet and a normal release use entry 0, neither, then entry 1.
    if (releaseAngle < kQuietReleaseAngle && facingUp)
        return dictionary->GetTransition("no_animation_release");
    const std::string_view name = kReleaseAnimations[m_releaseAnimationIndex];
    m_releaseAnimationIndex = (m_releaseAnimationIndex + 1) % kReleaseAnimations.size();
    return dictionary->GetTransition(name);
}

void SwingReleaseState::Launch(float releaseAngle, bool facingUp) const {
    if (releaseAngle > kLaunchReleaseAngle && facingUp) {
        const Vec3 facing = Normalized(Utility::AsXZOnlyV3(transform->Forward()));
        const Vec3 upwards = PhysicsUtility::RotateVector(facing, Cross(facing, kUp), kLaunchPitch);
        rb->SetVelocity(upwards * std::max(Length(rb->Velocity()), kLeastLaunchSpeed));
    }
    // Raises the climb to 20 and no further, so it must follow the launch: at speed 30 the launch
    // already rises at about 28 and gets nothing, at speed 12 it rises at about 11 and gets about
    // 9.
    if (rb->Velocity().y <= kLiftSpeed)
        rb->AddForce(kUp * (kLiftSpeed - rb->Velocity().y), ForceMode::VelocityChange);
}

void SwingReleaseState::OnEnter() {
    if (!rb || !transform) {
        AerialState::OnEnter();
        return;
    }
    const Vec3 fromAnchor = rb->Position() - CustomPendulum::Instance().SwingPoint();
    // 0 with the player straight below the anchor, 90 level with it; coinciding points have no
    // direction and count as 0.
    const float releaseAngle = HasDirection(fromAnchor) ? Angle(kDown, fromAnchor) : 0;
    const Vec3 velocity = rb->Velocity();
    SetSwingLabel("release_angle", "release_angle: {0}", releaseAngle);
    SetSwingLabel("release_mag", "release_mag: {0}", Length(velocity));
    SetSwingLabel("release_xz2y_angle", "release_xz2y_angle: {0}", Angle(Utility::AsXZOnlyV3(velocity), velocity));

    const bool facingUp = transform->Forward().y > 0;
    const AnimationTransition* animation = ChooseAnimation(releaseAngle, facingUp);
    // Filled in before the base entry runs, so that it finds this release's animation; a missing
    // one becomes a default transition.
    m_transition = animation ? *animation : AnimationTransition();
    AerialState::OnEnter();

    Launch(releaseAngle, facingUp);
    // Not normalized: facing 60 degrees upwards leaves a flat length of 0.5, and so half the push
    // in OnFixedUpdate.
    m_xzDirection = Utility::AsXZOnlyV3(transform->Forward());
    CameraRigManager::Instance().ActivateSpeedFX(true);
    rb->useGravity = false;
    if (const Handle<AudioManager> audio = AudioManager::Existing()) {
        audio->PlayGruntSound();
        audio->PlayBGM2(BGMName::Wind);
    }
}

void SwingReleaseState::OnFixedUpdate() {
    AerialState::OnFixedUpdate();
    if (!rb)
        return;
    const GameConfiguration& tuning = GameConfiguration::Instance();
    const float elapsed = Time::Now() - StartTime();
    if (elapsed < tuning.swingReleaseAccelerationDuration)
        rb->AddForce(m_xzDirection * tuning.swingReleaseAccelerationForce, ForceMode::Acceleration);
    if (elapsed > kGravityPause)
        rb->useGravity = true;
}

void SwingReleaseState::OnExit() {
    AerialState::OnExit();
    // The state can end before the gravity pause is over, and OnFixedUpdate would then no longer
    // turn gravity back on.
    if (rb)
        rb->useGravity = true;
    CameraRigManager::Instance().ActivateSpeedFX(false);
    if (const Handle<AudioManager> audio = AudioManager::Existing())
        audio->StopBGM2(kMusicFade);
}

} // namespace varnel
