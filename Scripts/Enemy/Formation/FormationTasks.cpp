/*
 * Sends a formation unit to its slot and turns a directional mixer by the slot's direction as seen
 * from the unit's body. MoveFormationUnit sets off in OnExecute, then each update follows a
 * changed slot, steers the mixer and tests for arrival. Link events cut into that: mState is empty
 * while a jump plays, which suspends the steering, and PlayMovement fills it again.
 */
#include "Scripts/Enemy/Formation/FormationTasks.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Scripts/Core/Utilities/SceneUtility.h"
#include "Scripts/Enemy/Formation/AgentLinkMover.h"
#include "Scripts/Enemy/Formation/IFormationUnit.h"

namespace varnel {

VARNEL_REGISTER(MoveFormationUnit)
VARNEL_REGISTER(PlayMixerRelativeToFormationTarget)

namespace {

constexpr int kJumpStart = 0;
constexpr int kJumpEnd = 1;

Handle<AnimationState> PlayFrom(Handle<AnimationComponent> animation, Handle<AnimationSO> set) {
    return animation && set ? animation->Play(set->Transition()) : nullptr;
}

} // namespace

// The inverse rotation brings the offset into the body's frame. For an unrotated body at the
// origin and a target at (3, 0, 4), the length is 5 and the parameter becomes (0.6, 0.8). A target
// almost on the body gives zero, as so short an offset has no usable direction.
void SteerMixerTowards(AnimationState& mixer, const SceneObject& body, Vec3 target) {
    const Vec3 local = Inverse(body.Rotation()) * (target - body.Position());
    const Vec3 direction = Length(local) < kMinDirectionLength ? kZero : Normalized(local);
    mixer.SetParameter(Vec2(direction.x, direction.z));
}

Handle<AnimationState> AsDirectionalMixer(Handle<AnimationState> state) {
    return state && state->Kind() == AnimationKind::DirectionalMixer ? state : nullptr;
}

void MoveFormationUnit::OnInit() {
    _unit = Agent().GetComponent<IFormationUnit>();
    _animation = Agent().GetComponent<AnimationComponent>();
    _linkMover = Agent().GetComponent<AgentLinkMover>();
    // The unit and animation are looked up before this test, so without a link mover the task
    // still walks and only the jump animations are left out.
    if (!_linkMover) {
        Log::Error("No agent link mover found!");
        return;
    }
    _linkMover->OnLinkStart.Subscribe(this, &MoveFormationUnit::OnLinkStart);
    _linkMover->OnLinkEnd.Subscribe(this, &MoveFormationUnit::OnLinkEnd);
}

void MoveFormationUnit::OnExecute() {
    if (!_unit || !_unit->NavigationAgent()) {
        EndAction(false);
        return;
    }
    if (_unit->NavigationAgent()->IsStopped())
        _unit->NavigationAgent()->SetStopped(false);
    _unit->MoveToPoint();
    // Set after setting off, so that the first OnUpdate does not send the unit to the same slot
    // again.
    _unit->SetAcknowledgedMoveFormation(true);
    PlayMovement();
}

void MoveFormationUnit::OnUpdate() {
    if (!_unit || !_unit->NavigationAgent()) {
        EndAction(false);
        return;
    }
    if (!_unit->AcknowledgedMoveFormation()) {
        _unit->MoveToPoint();
        _unit->SetAcknowledgedMoveFormation(true);
    }
    const bool arrived = Utility::ReachedDestination(*_unit->NavigationAgent());
    if (mState)
        SteerMixerTowards(*mState, Agent(), _unit->PointPosition());
    if (arrived)
        EndAction(true);
}

void MoveFormationUnit::OnStop() {
    mState = nullptr;
    StopListeningToLanding();
}

void MoveFormationUnit::StopListeningToLanding() {
    // The member is emptied before unsubscribing, so a repeated call finds nothing to do.
    if (const Handle<AnimationState> landing = std::exchange(mLanding, nullptr))
        landing->OnEnd.Unsubscribe(this);
}

void MoveFormationUnit::PlayMovement() {
    mState = AsDirectionalMixer(PlayFrom(_animation, _movementAnimation.Get()));
}

void MoveFormationUnit::OnLinkStart() {
    // The subscriptions made in OnInit outlast a single run, so link events can arrive while the
    // task is idle.
    if (!IsRunning())
        return;
    mState = nullptr;
    if (const Handle<AnimationSO> jump = _jumpAnimation.Get()) {
        jump->SetAnimationIndex(kJumpStart);
        PlayFrom(_animation, jump);
    }
}

void MoveFormationUnit::OnLinkEnd() {
    if (!IsRunning())
        return;
    const Handle<AnimationSO> jump = _jumpAnimation.Get();
    // With one transition, 1 <= 1 holds and there is no landing to play, so walking resumes at
    // once; with two, index 1 exists.
    if (!jump || jump->Transitions().size() <= kJumpEnd) {
        PlayMovement();
        return;
    }
    jump->SetAnimationIndex(kJumpEnd);
    StopListeningToLanding();
    mLanding = PlayFrom(_animation, jump);
    if (mLanding)
        mLanding->OnEnd.Subscribe(this, [this] {
            StopListeningToLanding();
            if (IsRunning())
                PlayMovement();
        });
}

void PlayMixerRelativeToFormationTarget::OnExecute() {
    _unit = Agent().GetComponent<IFormationUnit>();
    const Handle<AnimationComponent> animation = Agent().GetComponent<AnimationComponent>();
    mState = AsDirectionalMixer(PlayFrom(animation, _animation.Get()));
}

void PlayMixerRelativeToFormationTarget::OnUpdate() {
    if (mState && _unit)
        SteerMixerTowards(*mState, Agent(), _unit->PointPosition());
}

} // namespace varnel
