/*
 * Runs an enemy's attacking, moving, being hit and stepping as states of a state machine. The
 * attack, movement and hit states listen to events while they run and unsubscribe in OnExit, so
 * that a state already left gets no callbacks. Attack and hit call Finish when their animation
 * ends; movement and stepping do not. The movement state steers the blend of a directional mixer
 * and gives the animation over to the jumps while the agent crosses a link.
 */
#include "Scripts/Enemy/States/AIBotStates.h"

#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Loop/Time.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Scripts/Combat/Health/IDamagable.h"
#include "Scripts/Combat/Melee/AttackExecution.h"
#include "Scripts/Combat/Melee/Attacks/CombatAttackData.h"
#include "Scripts/Combat/Melee/MeleeAttack.h"
#include "Scripts/Combat/Melee/MeleeAttackAnimationEvents.h"
#include "Scripts/Core/Utilities/CharacterRotator.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Enemy/AI/Combat/Bot/CombatAIBot.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyAttackSelector.h"
#include "Scripts/Enemy/Formation/AgentLinkMover.h"
#include "Scripts/Enemy/Ranged/CombatShootingData.h"

namespace varnel {

VARNEL_REGISTER(AIBotAttackState)
VARNEL_REGISTER(AIBotCombatMovementState)
VARNEL_REGISTER(AIBotHitState)
VARNEL_REGISTER(AIBotSteppingState)
VARNEL_REGISTER(OnCombatFSMUpdate)

namespace {

// Up to this length a direction counts as none, so that nothing is divided by a length near zero.
constexpr float kShortest = 1e-5f;
constexpr int kLinkStartJump = 0;
constexpr int kLinkEndJump = 1;
/// Metres behind the agent that a step back heads for.
constexpr float kStepBackReach = 10;

} // namespace

IDamagable* DamagableOf(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (auto* damagable = dynamic_cast<IDamagable*>(component.get()))
            return damagable;
    return nullptr;
}

// --- Attack ---

void AIBotAttackState::OnInit() {
    StateBase::OnInit();
    m_attackSelector = Agent().GetComponent<EnemyAttackSelector>();
    m_events = Agent().GetComponent<MeleeAttackAnimationEvents>();
}

// The blows follow the animation events only while this state plays the attack, so that an attack the command queue
// plays is not struck twice.
void AIBotAttackState::OnEnter() {
    StateBase::OnEnter();
    // The choice is read once, at entry; a later change in the selector does not touch the attack
    // being played.
    const DistanceBasedAttack* chosen = m_attackSelector ? m_attackSelector->AttackData() : nullptr;
    m_attackData = chosen ? chosen->attackAnimation : nullptr;
    if (!m_attackData) {
        Log::Warning("{} has no chosen attack to play", Agent().Name());
        Finish(false);
        return;
    }
    // The state gives no late step, in which a shot would aim and fire.
    if (dynamic_cast<const CombatShootingData*>(m_attackData.Get())) {
        Log::Warning("{} cannot shoot {} in this state", Agent().Name(), m_attackData->Name());
        // Cleared before finishing, so that Release does not call Exit on an attack that was never
        // played.
        m_attackData = nullptr;
        Finish(false);
        return;
    }
    m_attackData->Play(Agent(), Player());
    SetCurrentAttackEvent(0);
    if (m_events)
        m_events->CombatEventCallback.Subscribe(this, &AIBotAttackState::MoveToNextEvent);
    // The enemy's own animation ends its attack: the attack data is shared by every enemy that uses it.
    m_attackState = m_attackData->State();
    // An animation that did not become current may never report its end, so the state finishes at
    // once instead of waiting.
    if (m_attackState && m_attackState->IsCurrent())
        m_attackState->OnEnd.Subscribe(this, &AIBotAttackState::OnAttackAnimationEnd);
    else
        Finish();
}

void AIBotAttackState::SetCurrentAttackEvent(int index) {
    const std::span<const AttackConfiguration> configurations = m_attackData->AttackConfigurations();
    // Past the last configuration the current one stays: with three, the first two events move to
    // 1 and 2, and a third leaves 2 in place.
    if (index >= static_cast<int>(configurations.size()))
        return;
    m_currentAttackIndex = index;
    m_currentAttack = &configurations[static_cast<std::size_t>(index)];
    Log::Info("Setting combatAnimatorState:{} index: {} currentAttack: {}", m_attackData->Name(), index,
              m_currentAttack->Name);
}

void AIBotAttackState::OnFixedUpdate() {
    const Handle<SceneObject> player = Player();
    if (!m_attackData || !player)
        return;
    const Vec3 u = Utility::FlatDirection(Agent().Position(), player->Position());
    m_attackData->OnFixedUpdate(Agent(), player->Position() - u, m_currentAttack);
}

void AIBotAttackState::MoveToNextEvent(AttackType attackType) {
    Log::Info("Moving to next event");
    // The step is taken for an event of kind None too, which moves to the next configuration
    // without striking a blow.
    SetCurrentAttackEvent(m_currentAttackIndex + 1);
    if (attackType == AttackType::None)
        return;
    if (const Handle<MeleeAttack> melee = Agent().GetComponent<MeleeAttack>())
        melee->Attack(attackType);
}

void AIBotAttackState::OnAttackAnimationEnd() {
    Finish();
}

void AIBotAttackState::OnExit() {
    StateBase::OnExit();
    Release();
}

// Each part is checked because OnEnter may have stopped before playing or subscribing. The
// subscriptions go before Exit, so that nothing it sets off comes back into this state.
// `m_currentAttack` points into the attack's data and is dropped along with it.
void AIBotAttackState::Release() {
    if (m_events)
        m_events->CombatEventCallback.Unsubscribe(this);
    if (m_attackState)
        m_attackState->OnEnd.Unsubscribe(this);
    if (m_attackData)
        m_attackData->Exit(Agent(), Player());
    m_attackData = nullptr;
    m_attackState = nullptr;
    m_currentAttack = nullptr;
}

// --- Movement ---

void AIBotCombatMovementState::OnInit() {
    mBot = Agent().GetComponent<CombatAIBot>();
    m_linkMover = Agent().GetComponent<AgentLinkMover>();
    m_animation = Agent().GetComponent<AnimationComponent>();
    if (!m_linkMover)
        Log::Error("No agent link mover found!");
}

void AIBotCombatMovementState::OnEnter() {
    FSMStateBase::OnEnter();
    PlayMovement();
    if (mBot) {
        mBot->RepositioningHysteresis.AssignedDestination.OnValueChanged.Subscribe(
            this, &AIBotCombatMovementState::OnRepositioningHysteresisValueChanged);
        mBot->StartAgent();
    }
    if (m_linkMover) {
        m_linkMover->OnLinkStart.Subscribe(this, &AIBotCombatMovementState::OnLinkStart);
        m_linkMover->OnLinkEnd.Subscribe(this, &AIBotCombatMovementState::OnLinkEnd);
    }
}

void AIBotCombatMovementState::PlayMovement() {
    const Handle<AnimationSO> movement = _movementAnimation.Get();
    // Cleared first, so that OnUpdate steers no old blend when there is nothing to play.
    mState = nullptr;
    if (!m_animation || !movement)
        return;
    const Handle<AnimationState> started = m_animation->Play(movement->Transition());
    // Only a directional mixer is kept for steering; any other movement animation plays without
    // it.
    if (started && started->Kind() == AnimationKind::DirectionalMixer)
        mState = started;
}

void AIBotCombatMovementState::OnRepositioningHysteresisValueChanged(Vec3 /*spot*/) {
    // Sets going again an agent that TargetBlend stopped on arrival. `mBot` needs no check, as the
    // subscription is made only when it exists.
    mBot->StartAgent();
}

void AIBotCombatMovementState::OnLinkStart() {
    // Letting go of the mixer keeps OnUpdate from steering it during the jump; PlayMovement takes
    // it up again afterwards.
    mState = nullptr;
    if (const Handle<AnimationSO> jump = _jumpAnimation.Get(); jump && m_animation) {
        jump->SetAnimationIndex(kLinkStartJump);
        m_animation->Play(jump->Transition());
    }
}

void AIBotCombatMovementState::OnLinkEnd() {
    const Handle<AnimationSO> jump = _jumpAnimation.Get();
    // Landing needs a second transition. With only one, the size 1 is not above the index 1, and
    // movement resumes at once.
    if (!jump || !m_animation || jump->Transitions().size() <= kLinkEndJump) {
        PlayMovement();
        return;
    }
    jump->SetAnimationIndex(kLinkEndJump);
    // A landing left over from an earlier link loses its subscription, so only the newest one
    // leads back to movement.
    if (m_landing)
        m_landing->OnEnd.Unsubscribe(this);
    m_landing = m_animation->Play(jump->Transition());
    if (m_landing)
        m_landing->OnEnd.Subscribe(this, [this] {
            m_landing->OnEnd.Unsubscribe(this);
            m_landing = nullptr;
            PlayMovement();
        });
    else
        PlayMovement();
}

void AIBotCombatMovementState::OnUpdate() {
    if (const Handle<SceneObject> player = ValueOf(_player)) {
        const Vec3 target = player->Position();
        // The point is taken at the agent's own height, so it does not tilt towards a player above
        // or below.
        CharacterRotator::RotateToPoint(Agent(), {target.x, Agent().Position().y, target.z}, _lookAtRotateSpeed);
    }
    if (!mState)
        return;
    const Vec2 target = TargetBlend();
    // Limits the change of each axis: at a change speed of 4, a frame of 0.05 s moves it by at
    // most 0.2, so the blend glides instead of jumping.
    const float step = _parameterChangeSpeed * Time::Delta();
    const Vec2 now = mState->Parameter();
    mState->SetParameter(Vec2(MoveTowards(now.x, target.x, step), MoveTowards(now.y, target.y, step)));
}

// Besides giving the wanted blend, this stops the agent on arrival; later calls then return at the
// first check until it is started again.
Vec2 AIBotCombatMovementState::TargetBlend() {
    if (!mBot || mBot->IsStopped())
        return {0, 0};
    if (mBot->AgentReachedDestination()) {
        mBot->StopAgent();
        return {0, 0};
    }
    // The inverse rotation brings the way to the combat position into the agent's own axes: a spot
    // 3 metres along its local z gives (0, 1), whichever way it faces.
    const Vec3 local = glm::inverse(Agent().Rotation()) * (mBot->CombatPosition() - Agent().Position());
    const Vec2 flat(local.x, local.z);
    return Length(flat) > kShortest ? flat / Length(flat) : Vec2(0, 0);
}

void AIBotCombatMovementState::OnExit() {
    FSMStateBase::OnExit();
    if (mBot) {
        // Without this the agent would walk on towards its destination under the next state.
        mBot->StopAgent();
        mBot->RepositioningHysteresis.AssignedDestination.OnValueChanged.Unsubscribe(this);
    }
    if (m_linkMover) {
        m_linkMover->OnLinkStart.Unsubscribe(this);
        m_linkMover->OnLinkEnd.Unsubscribe(this);
    }
    if (m_landing)
        m_landing->OnEnd.Unsubscribe(this);
    m_landing = nullptr;
    mState = nullptr;
}

// --- Hit ---

void AIBotHitState::OnInit() {
    StateBase::OnInit();
    damagable = DamagableOf(Agent());
}

void AIBotHitState::OnEnter() {
    StateBase::OnEnter();
    if (_stopNavigationAgent)
        if (const Handle<CombatAIBot> bot = Agent().GetComponent<CombatAIBot>())
            bot->StopAgent();
}

void AIBotHitState::PlayAnimation() {
    StateBase::PlayAnimation();
    // The earlier subscription goes before the new one is made, so that playing again during a hit
    // does not leave two.
    if (m_hitState)
        m_hitState->OnEnd.Unsubscribe(this);
    m_hitState = mAnimationState;
    if (m_hitState)
        m_hitState->OnEnd.Subscribe(this, &AIBotHitState::OnHitAnimationEnd);
    // Rewinds the animation, so that a new hit shows from its beginning even when the same one is
    // already under way.
    ReplayAnimation();
}

void AIBotHitState::ReplayAnimation() const {
    if (m_hitState)
        m_hitState->SetNormalizedTime(0);
}

void AIBotHitState::OnHitAnimationEnd() {
    // Unsubscribed before finishing, so that one play of the animation finishes the state only
    // once.
    if (m_hitState)
        m_hitState->OnEnd.Unsubscribe(this);
    Finish();
}

void AIBotHitState::OnExit() {
    StateBase::OnExit();
    if (m_hitState)
        m_hitState->OnEnd.Unsubscribe(this);
    m_hitState = nullptr;
}

void AIBotHitState::OnFixedUpdate() {
    // Without a running execution the agent is left where it is. With one, a speed of 2 and a step
    // of 0.02 s bring it at most 0.04 metres nearer, never beyond the point.
    const Handle<AttackExecution> execution = damagable ? damagable->AttackExecution() : nullptr;
    if (execution)
        Agent().SetPosition(
            MoveTowards(Agent().Position(), execution->CurrentPoint(), _repositioningSpeed * Time::Delta()));
}

// --- Stepping ---

void AIBotSteppingState::OnEnter() {
    // The navigation agent is halted because OnFixedUpdate sets the position directly, and the two
    // would otherwise both move the object.
    StateBase::OnEnter();
    if (const Handle<NavigationAgent> agent = Agent().GetComponent<NavigationAgent>();
        agent && agent->IsOnNavigationMesh())
        agent->SetStopped(true);
}

void AIBotSteppingState::OnFixedUpdate() {
    const Handle<SceneObject> player = ValueOf(_player);
    // Only a step towards the player needs one; a step back goes by the agent's own facing.
    if (!_stepBack && !player)
        return;
    // The point behind is worked out afresh from the current position each time, so a step back
    // never arrives and lasts as long as the state does.
    const Vec3 target = _stepBack ? Agent().Position() - Agent().Forward() * kStepBackReach : player->Position();
    Agent().SetPosition(MoveTowards(Agent().Position(), target, _moveSpeed * Time::Delta()));
}

} // namespace varnel
