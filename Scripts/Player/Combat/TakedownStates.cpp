#include "Scripts/Player/Combat/TakedownStates.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Render/Gizmos.h"
#include "Scripts/Combat/Health/ITakedownable.h"
#include "Scripts/Core/Utilities/CharacterRotator.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Player/Animation/AttackerVictimAnimationSO.h"

namespace varnel {
namespace {

/// Metres behind the victim where the stealth takedown starts.
constexpr float kBehindVictim = 1.11f;
/// Squared metres from that spot at which the player has arrived.
constexpr float kArrivedSquared = 0.01f;
/// Metres a second of the walk to it.
constexpr float kWalkToVictimSpeed = 5;
/// Metres of ground looked for below the end of the jump takedown.
constexpr float kGroundProbe = 1;
constexpr float kProbeLift = 0.1f;
/// Of the jump's length, the height its arc rises above the straight line at its middle.
constexpr float kArcRise = 0.25f;

Handle<ITakedownable> TakedownableOf(Handle<SceneObject> victim) {
    return victim ? victim->GetComponent<ITakedownable>() : nullptr;
}

/// A victim prepared but never taken down lives on, and must see and act again.
void LetGo(Handle<ITakedownable>& prepared) {
    if (const Handle<ITakedownable> victim = std::exchange(prepared, nullptr))
        victim->SetBeingTakedown(false);
}

/// The facing laid onto the ground as it is, not made a unit again.
Vec3 FlatForward(const SceneObject& transform) {
    return Utility::AsXZOnlyV3(transform.Forward());
}

} // namespace

VARNEL_REGISTER(StealthGroundedState)
VARNEL_REGISTER(StealthTakedownState)
VARNEL_REGISTER(JumpTakedownState)

// --- Sneaking up ---

void StealthGroundedState::OnEnter() {
    GroundedState::OnEnter();
    GetBlackboard().Set<bool>(TakedownTrigger(), false);
    mIsMovingToAttack = false;
}

void StealthGroundedState::OnExit() {
    GroundedState::OnExit();
    EndWalk();
    GetBlackboard().Set<bool>(TakedownTrigger(), false);
    ShowTakedownButton(false);
}

void StealthGroundedState::EndWalk() {
    if (rb && mIsMovingToAttack)
        rb->SetKinematic(false);
    mIsMovingToAttack = false;
    LetGo(mPrepared);
}

// The press counts only while the button shows, as it does with the button itself: a key pressed with no enemy in
// reach takes nobody.
void StealthGroundedState::OnUpdate() {
    const Handle<SceneObject> candidate = ValueOf(_enemyTarget);
    const float radius = GameConfiguration::Instance().GroundedTakedownRadius;
    const bool inReach = candidate && SquaredLength(candidate->Position() - transform->Position()) <= radius * radius;
    const Handle<SceneObject> victim = ValueOf(_victim);
    // A victim gone on the way ends the walk: the player walks on, no longer placed.
    if (mIsMovingToAttack && !victim)
        EndWalk();
    if (mIsMovingToAttack) {
        CharacterRotator::LerpLookTowardsTarget(*transform, victim->Position());
        MoveToVictim();
    } else if (ValueOf(_takedownButtonPressed) && inReach) {
        if (const Handle<TransformVariable> shared = _victim.Get())
            shared->SetValue(candidate);
        mIsMovingToAttack = true;
        // The walk is placed, not pushed: a victim's body in the way must not stop it short of the spot.
        if (rb) {
            rb->SetVelocity(kZero);
            rb->SetKinematic(true);
        }
        mPrepared = TakedownableOf(candidate);
        if (mPrepared)
            mPrepared->PrepareToTakenDown();
    } else {
        GroundedState::OnUpdate();
    }
    ShowTakedownButton(inReach && !mIsMovingToAttack);
}

void StealthGroundedState::MoveToVictim() {
    const Handle<SceneObject> victim = ValueOf(_victim);
    Vec3 spot = victim->Position() - victim->Forward() * kBehindVictim;
    spot.y = transform->Position().y;
    const float squared = SquaredLength(spot - transform->Position());
    if (mAnimationState && mAnimationState->Kind() == AnimationKind::LinearMixer)
        mAnimationState->SetParameter(std::min(squared, 1.0f));
    const Vec3 target = victim->Position();
    transform->LookAt({target.x, transform->Position().y, target.z});
    if (squared > kArrivedSquared) {
        transform->SetPosition(MoveTowards(transform->Position(), spot, kWalkToVictimSpeed * Time::Delta()));
        return;
    }
    transform->SetPosition(spot);
    // From here the takedown state has the victim.
    mPrepared = nullptr;
    AttackerVictimAnimationSO::Instance().SetAttackAnimation(AttackerVictimAnimationID::Takedown1);
    GetBlackboard().Set<bool>(TakedownTrigger(), true);
    Log::Info("Takedown Triggered!");
}

void StealthGroundedState::ShowTakedownButton(bool show) const {
    const Handle<SceneObject> button = takedownButtonGO();
    if (button && button->IsActiveSelf() != show)
        button->SetActive(show);
}

void StealthGroundedState::OnDrawGizmos() {
    Gizmos::DrawWireSphere(transform->Position(), GameConfiguration::Instance().GroundedTakedownRadius, Colors::kWhite);
}

// --- The stealth takedown ---

void StealthTakedownState::OnEnter() {
    const auto& pair = AttackerVictimAnimationSO::Instance().CurrentAnimation();
    m_transition = pair ? pair->AttackerAnimation : AnimationTransition{};
    StateBase::OnEnter();
    if (const Handle<ITakedownable> victim = TakedownableOf(ValueOf(_victim)))
        victim->Takedown(FlatForward(*transform));
    else
        Log::Error("[StealthTakedownState] no victim to take down");
}

// --- The jump takedown ---

void JumpTakedownState::OnEnter() {
    const AttackerVictimAnimation* pair =
        AttackerVictimAnimationSO::Instance().SetAttackAnimation(AttackerVictimAnimationID::JumpTakedown);
    m_transition = pair ? pair->AttackerAnimation : AnimationTransition{};
    StateBase::OnEnter();
    if (rb)
        rb->SetKinematic(true);
    m_animationFinished = false;
    StopListening();
    if (mAnimationState) {
        m_listened = mAnimationState;
        m_listened->OnClipEnd.Subscribe(this, &JumpTakedownState::OnFirstClipEnd);
        m_endSubscription = m_listened->OnEnd.Subscribe(this, [this] { m_animationFinished = true; });
    }
    const Handle<SceneObject> victim = ValueOf(_victim);
    mInitialPos = transform->Position();
    mElapsedTime = 0;
    const Vec3 towards = victim ? Normalized(Utility::AsXZOnlyV3(victim->Position() - mInitialPos)) : kZero;
    mTargetPos = mInitialPos + towards * _initialTargetJump.x + kUp * _initialTargetJump.y;
    mIsJumping = true;
    mPrepared = TakedownableOf(victim);
    if (mPrepared)
        mPrepared->PrepareToTakenDown();
    else
        Log::Error("[JumpTakedownState] no victim to take down");
}

void JumpTakedownState::OnExit() {
    StopListening();
    LetGo(mPrepared);
    StateBase::OnExit();
    if (rb)
        rb->SetKinematic(false);
}

void JumpTakedownState::StopListening() {
    if (const Handle<AnimationState> state = std::exchange(m_listened, nullptr)) {
        state->OnClipEnd.Unsubscribe(this, &JumpTakedownState::OnFirstClipEnd);
        state->OnEnd.Unsubscribe(m_endSubscription);
    }
}

void JumpTakedownState::OnFirstClipEnd(std::size_t) {
    Log::Info("The current clip in the sequence has transitioned.");
    // Only the first clip: the end of the whole sequence is still awaited.
    if (m_listened)
        m_listened->OnClipEnd.Unsubscribe(this, &JumpTakedownState::OnFirstClipEnd);
    mPrepared = nullptr;
    mIsJumping = false;
    mInitialPos = transform->Position();
    mElapsedTime = 0;
    const Handle<SceneObject> victim = ValueOf(_victim);
    if (const Handle<ITakedownable> takedownable = TakedownableOf(victim))
        takedownable->Takedown(FlatForward(*transform));
    mTargetPos = victim ? victim->Position() : mInitialPos;
    if (animationComponent)
        mAnimationState = animationComponent->CurrentState();
}

void JumpTakedownState::OnUpdate() {
    mElapsedTime += Time::Delta();
    if (mIsJumping) {
        const float t = _initialJumpDuration > 0 ? std::clamp(mElapsedTime / _initialJumpDuration, 0.0f, 1.0f) : 1;
        const float rise = kArcRise * Distance(mInitialPos, mTargetPos) * 4 * t * (1 - t);
        transform->SetPosition(glm::mix(mInitialPos, mTargetPos, t) + kUp * rise);
        return;
    }
    const float t = _duration > 0 ? mElapsedTime / _duration : 2;
    if (t <= 1) {
        transform->SetPosition(glm::mix(mInitialPos, mTargetPos, std::clamp(t, 0.0f, 1.0f)));
        return;
    }
    Settle();
    if (m_animationFinished)
        Finish();
}

void JumpTakedownState::Settle() {
    transform->SetPosition(mTargetPos);
    // From a little above, so that ground the victim stands on is not missed for starting inside it.
    const Vec3 from = mTargetPos + kUp * kProbeLift;
    if (const std::optional<RaycastHit> ground =
            Physics::Raycast(from, -kUp, kGroundProbe + kProbeLift, GameConfiguration::Instance().GroundLayerMask()))
        transform->SetPosition(ground->point);
}

} // namespace varnel
