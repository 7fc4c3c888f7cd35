/*
 * Carries out what an enemy's graph decides: playing animations, reacting to hits and takedowns,
 * turning, steering mixers and answering conditions. PlayAnimationAction holds the common course:
 * OnExecute waits or calls Play, Play gets its state from the virtual PlayOn, and End reports
 * success. The hit actions add a subscription to the damagable's OnAttacked and take over the
 * enemy's movement, so their OnStop has to hand back what OnExecute took. Conditions look up their
 * component at each check and answer false without it.
 */
#include "Scripts/Enemy/Graph/EnemyGraphActions.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Loop/Time.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Combat/Health/IDamagable.h"
#include "Scripts/Combat/Melee/AttackExecution.h"
#include "Scripts/Core/Utilities/CharacterRotator.h"
#include "Scripts/Core/Utilities/SceneUtility.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/Enemy/Formation/FormationTasks.h"
#include "Scripts/Enemy/States/AIBotStates.h"
#include "Scripts/Player/Animation/AttackerVictimAnimationSO.h"

namespace varnel {

VARNEL_REGISTER(PlayAnimationAction)
VARNEL_REGISTER(AIHitAction)
VARNEL_REGISTER(Knockback)
VARNEL_REGISTER(GuestMovementAction)
VARNEL_REGISTER(PrepareToTakenDownAction)
VARNEL_REGISTER(VictimTakedownAction)
VARNEL_REGISTER(DeathAction)
VARNEL_REGISTER(LookAtTransformVar)
VARNEL_REGISTER(RotateTowardsPoint)
VARNEL_REGISTER(SetMixerToLocalDirection)
VARNEL_REGISTER(StopNavigationAgent)
VARNEL_REGISTER(CheckAgentReachDestination)
VARNEL_REGISTER(CheckNeedToMove)
VARNEL_REGISTER(CheckEnemyDead)
VARNEL_REGISTER(CheckTargetWithin)
VARNEL_REGISTER(PlayAnimationBehaviour)

namespace {

// Share of an animation's length from which a waited-for one counts as run out: at 0.98 the action
// still waits, at 0.995 it plays.
constexpr float kNearlyDone = 0.99f;
constexpr float kFacingDegrees = 0.1f;

// An agent off the navigation mesh is left as it is, both when halting and when letting go.
void StopAgentOf(SceneObject& agent, bool isStopped) {
    if (const Handle<NavigationAgent> navigation = agent.GetComponent<NavigationAgent>();
        navigation && navigation->IsOnNavigationMesh())
        navigation->SetStopped(isStopped);
}

/// Turns towards the point at the agent's height; true once it faces it (or the point is straight above or below).
bool TurnTowards(SceneObject& agent, Vec3 point, float speed, bool noLerp) {
    const Vec3 level(point.x, agent.Position().y, point.z);
    const Vec3 toward = level - agent.Position();
    const Vec3 forward(agent.Forward().x, 0, agent.Forward().z);
    // Without a usable direction on either side there is no angle to measure; answering true lets
    // an action that waits for the turn end.
    if (Length(toward) < kMinDirectionLength || Length(forward) < kMinDirectionLength)
        return true;
    if (noLerp)
        agent.LookAt(level);
    else
        CharacterRotator::RotateTowardsTarget(agent, level, speed);
    // The heading is read again after the turn, so the step that brings it within the limit counts
    // in the same update.
    const Vec3 turned(agent.Forward().x, 0, agent.Forward().z);
    return Angle(turned, toward) <= kFacingDegrees;
}

} // namespace

// --- Playing animations ---

std::string PlayAnimationAction::Info() const {
    // Asks in the same order as PlayOn, so the text names the asset when both an asset and a clip
    // are set.
    if (const Handle<AnimationSO> animation = _animation.Get())
        return "Play " + animation->Name();
    if (const Handle<AnimationClip> clip = _animationClip.Get())
        return "Play " + clip->Name();
    return "Play unassigned";
}

void PlayAnimationAction::OnExecute() {
    m_hasEnded = false;
    const Handle<AnimationComponent> animation = Agent().GetComponent<AnimationComponent>();
    // Waiting makes sense only while something is playing; otherwise OnUpdate is not needed and
    // the animation starts here.
    if (_waitForCurrentAnimation && animation && animation->CurrentState())
        m_isWaitingForCurrentAnimation = true;
    else
        Play();
}

// A current animation that goes away while waited for counts as run out.
void PlayAnimationAction::OnUpdate() {
    if (!m_isWaitingForCurrentAnimation)
        return;
    const Handle<AnimationComponent> animation = Agent().GetComponent<AnimationComponent>();
    const Handle<AnimationState> current = animation ? animation->CurrentState() : nullptr;
    if (!current || current->NormalizedTime() >= kNearlyDone)
        Play();
}

void PlayAnimationAction::Play() {
    // Cleared first, so that OnUpdate does not start the animation a second time.
    m_isWaitingForCurrentAnimation = false;
    const Handle<AnimationComponent> animation = Agent().GetComponent<AnimationComponent>();
    m_state = animation ? PlayOn(*animation) : nullptr;
    if (!m_state)
        Log::Warning("No animation found");
    if (_restartOnEnter)
        ReplayAnimation();
    // Comes before the wait for the end, so this flag wins over _waitActionFinish and the state's
    // end is not even listened to.
    if (_neverEndAction)
        return;
    // Without a state to wait for, the action ends as if it had played out.
    if (!_waitActionFinish || !m_state) {
        End();
        return;
    }
    m_state->OnEnd.Subscribe(this, [this] {
        // One end is enough: the handler takes itself off, so a later end of the same state does
        // not end the action again.
        m_state->OnEnd.Unsubscribe(this);
        End();
    });
}

Handle<AnimationState> PlayAnimationAction::PlayOn(AnimationComponent& animation) const {
    if (const Handle<AnimationSO> asset = _animation.Get())
        return animation.Play(asset->Transition());
    if (const Handle<AnimationClip> clip = _animationClip.Get())
        return animation.Play(clip);
    return nullptr;
}

void PlayAnimationAction::End() {
    // Set before EndAction, so that it already holds should OnStop run in the course of that call;
    // VictimTakedownAction reads it there.
    m_hasEnded = true;
    EndAction(true);
}

void PlayAnimationAction::ReplayAnimation() const {
    if (m_state)
        m_state->SetNormalizedTime(0);
}

void PlayAnimationAction::OnStop() {
    // An action stopped halfway is still subscribed; without this the old state's end could finish
    // a later run.
    if (m_state)
        m_state->OnEnd.Unsubscribe(this);
    m_isWaitingForCurrentAnimation = false;
}

// --- Hits ---

void AIHitAction::OnExecute() {
    PlayAnimationAction::OnExecute();
    m_damagable = DamagableOf(Agent());
    if (m_damagable)
        m_damagable->OnAttacked.Subscribe(this, [this] { ReplayAnimation(); });
}

void AIHitAction::OnUpdate() {
    // Without an attack in progress the enemy stays where it is. Otherwise one update moves it by
    // speed times frame time at most: 4 metres a second over 0.02 s is 0.08 m.
    const Handle<AttackExecution> execution = m_damagable ? m_damagable->AttackExecution() : nullptr;
    if (execution)
        Agent().SetPosition(
            MoveTowards(Agent().Position(), execution->CurrentPoint(), _repositioningSpeed.Get() * Time::Delta()));
}

void Knockback::OnExecute() {
    PlayAnimationAction::OnExecute();
    m_damagable = DamagableOf(Agent());
    // The subscription below reports only further hits, so the one that started this action is
    // applied by hand. It needs m_damagable, which is why the lookup comes first.
    Apply();
    if (m_damagable)
        m_damagable->OnAttacked.Subscribe(this, &Knockback::Apply);
    StopAgentOf(Agent(), true);
}

void Knockback::Apply() {
    const Handle<Rigidbody> body = Agent().GetComponent<Rigidbody>();
    if (!body || !m_damagable)
        return;
    // A kinematic body is not moved by its velocity, so it has to be dynamic before the push.
    if (body->IsKinematic())
        body->SetKinematic(false);
    body->constraints = RigidbodyConstraints::FreezePositionY();
    // The push goes against the enemy's own facing, levelled to the ground: facing along +z with a
    // knockback of 3, the velocity's z is -3.
    const Vec3 forward(body->Owner().Forward().x, 0, body->Owner().Forward().z);
    body->SetVelocity(kUp * m_damagable->KnockupDistance() - forward * m_damagable->KnockbackDistance());
    ReplayAnimation();
}

void Knockback::OnStop() {
    PlayAnimationAction::OnStop();
    if (const Handle<Rigidbody> body = Agent().GetComponent<Rigidbody>()) {
        // The velocity is cleared while the body is still dynamic; only then does it become
        // kinematic again and the navigation agent take over.
        body->SetVelocity(kZero);
        body->SetKinematic(true);
        body->constraints = RigidbodyConstraints::None();
    }
    StopAgentOf(Agent(), false);
    if (m_damagable) {
        m_damagable->SetUnderAttack(false);
        m_damagable->OnAttacked.Unsubscribe(this);
    }
}

void GuestMovementAction::OnExecute() {
    PlayAnimationAction::OnExecute();
    // Navigation is halted so that it does not pull against the positions OnUpdate sets.
    StopAgentOf(Agent(), true);
    if (const Handle<Rigidbody> body = Agent().GetComponent<Rigidbody>()) {
        body->SetKinematic(false);
        body->constraints = RigidbodyConstraints::FreezePositionY();
    }
    m_damagable = DamagableOf(Agent());
    if (m_damagable)
        m_damagable->OnAttacked.Subscribe(this, [this] { ReplayAnimation(); });
}

void GuestMovementAction::OnUpdate() {
    PlayAnimationAction::OnUpdate();
    const Handle<Vector3Variable> guestVariable = _guestPosition.Get();
    const Handle<SceneObject> player = ValueOf(_playerTransform);
    if (!guestVariable || !player)
        return;
    const Vec3 guest = guestVariable->Value();
    const Vec3 enemy = Agent().Position();
    // The tolerance is taken off the squared distance, so in metres it shrinks with range. With
    // the guest point 2 m from the player, an enemy at 2.05 m gives 4.2025 - 0.25 = 3.9525 <= 4
    // and is moved; one at 2.1 m gives 4.16 and is not.
    if (SquaredLength(player->Position() - enemy) - Offset <= SquaredLength(player->Position() - guest))
        Agent().SetPosition(guest);
}

void GuestMovementAction::OnStop() {
    PlayAnimationAction::OnStop();
    if (const Handle<Rigidbody> body = Agent().GetComponent<Rigidbody>()) {
        body->SetVelocity(kZero);
        body->SetKinematic(true);
    }
    StopAgentOf(Agent(), false);
    if (m_damagable) {
        m_damagable->SetUnderAttack(false);
        m_damagable->OnAttacked.Unsubscribe(this);
    }
    if (const Handle<Rigidbody> body = Agent().GetComponent<Rigidbody>())
        body->constraints = RigidbodyConstraints::None();
}

void PrepareToTakenDownAction::OnExecute() {
    PlayAnimationAction::OnExecute();
    // The halt outlasts this action, which has no OnStop of its own to lift it.
    StopAgentOf(Agent(), true);
}

void AIHitAction::OnStop() {
    PlayAnimationAction::OnStop();
    if (m_damagable) {
        m_damagable->SetUnderAttack(false);
        m_damagable->OnAttacked.Unsubscribe(this);
    }
}

// Called from Play in place of the base version. A null result, when no takedown is current or it
// has no victim animation, makes Play end the action at once unless _neverEndAction is set, and
// that counts as played out.
Handle<AnimationState> VictimTakedownAction::PlayOn(AnimationComponent& animation) const {
    if (const Handle<AnimationState> own = PlayAnimationAction::PlayOn(animation))
        return own;
    const std::optional<AttackerVictimAnimation>& takedown = AttackerVictimAnimationSO::Instance().CurrentAnimation();
    return takedown && takedown->VictimAnimation ? animation.Play(takedown->VictimAnimation) : nullptr;
}

void VictimTakedownAction::OnStop() {
    PlayAnimationAction::OnStop();
    if (const Handle<Enemy> enemy = Agent().GetComponent<Enemy>())
        enemy->CompleteTakedown(HasEnded());
}

// --- Turning ---

void LookAtTransformVar::OnUpdate() {
    const Handle<SceneObject> target = ValueOf(_target);
    const bool faces = target && TurnTowards(Agent(), target->Position(), _speed, noLerp);
    // A missing target never counts as faced, so then only the duration can end the action.
    if ((endActionAfterRotated && faces) || (_useDuration && ElapsedTime() >= _duration))
        EndAction(true);
}

void RotateTowardsPoint::OnUpdate() {
    // TurnTowards has to stay on the left of the &&: it does the turning, and with the operands
    // swapped the agent would not turn at all when endActionAfterRotated is off.
    if (TurnTowards(Agent(), _target.Get(), _speed, noLerp) && endActionAfterRotated)
        EndAction(true);
}

// --- Mixers ---

void SetMixerToLocalDirection::OnInit() {
    _unit = Agent().GetComponent<IFormationUnit>();
    _animation = Agent().GetComponent<AnimationComponent>();
}

void SetMixerToLocalDirection::OnExecute() {
    // The state is taken once per run; an animation started later is not picked up until the
    // action starts again.
    mState = AsDirectionalMixer(_animation ? _animation->CurrentState() : nullptr);
}

void SetMixerToLocalDirection::OnUpdate() {
    if (mState && _unit)
        SteerMixerTowards(*mState, Agent(), _unit->PointPosition());
}

// --- Navigation ---

void StopNavigationAgent::OnExecute() {
    if (const Handle<NavigationAgent> agent = Agent().GetComponent<NavigationAgent>();
        agent && agent->IsOnNavigationMesh()) {
        agent->SetStopped(true);
        // Replaces the old destination, so an agent released later does not resume its former
        // path.
        if (_setDestinationToCurrent)
            agent->SetDestination(agent->Owner().Position());
    }
    EndAction(true);
}

bool CheckAgentReachDestination::OnCheck() {
    const Handle<NavigationAgent> agent = Agent().GetComponent<NavigationAgent>();
    return agent && Utility::ReachedDestination(*agent);
}

bool CheckNeedToMove::OnCheck() {
    const Handle<IFormationUnit> unit = Agent().GetComponent<IFormationUnit>();
    // True from the moment the formation clears the flag until the unit sets off, which
    // MoveFormationUnit marks.
    return unit && !unit->AcknowledgedMoveFormation();
}

bool CheckEnemyDead::OnCheck() {
    const Handle<Enemy> enemy = Agent().GetComponent<Enemy>();
    // A takedown counts from its beginning, before the enemy is dead.
    return enemy && (enemy->IsDead() || enemy->BeingTakedown());
}

std::string CheckTargetWithin::Info() const {
    return fmt::format("Target within {} m", _distance.Get());
}

bool CheckTargetWithin::OnCheck() {
    const Handle<SceneObject> target = ValueOf(_target);
    if (!target)
        return false;
    const Vec3 offset = target->Position() - Agent().Position();
    // Comparing squares avoids the root, and the limit itself is included: an offset of (3, 10, 4)
    // at distance 5 gives 25 <= 25, the height being ignored.
    return offset.x * offset.x + offset.z * offset.z <= _distance.Get() * _distance.Get();
}

} // namespace varnel
