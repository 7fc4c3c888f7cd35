/*
 * Carries one chosen attack from its start to its release. Initialising plays it, selects the
 * first phase and subscribes to the enemy's animation; after that the animation's events advance
 * the phase, and each step turns and moves the enemy by whatever phase is current. Once the attack
 * is playing, its animation's end, a lost target, a missing late step and a force stop all go
 * through Release, which unsubscribes and clears m_attackData. The flags set on the way out decide
 * whether the end counts as a success.
 */
#include "Scripts/Enemy/AI/Commands/Fighting/AttackCommandNew.h"

#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Loop/Time.h"
#include "Scripts/Combat/Melee/Attacks/CombatAttackData.h"
#include "Scripts/Combat/Melee/MeleeAttack.h"
#include "Scripts/Combat/Melee/MeleeAttackAnimationEvents.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyAttackSelector.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/Ranged/CombatShootingData.h"

namespace varnel {

VARNEL_REGISTER(AttackCommandNew)

AttackCommandNew::AttackCommandNew(Handle<SceneObject> target) : m_target(target) {}

Vec3 AttackCommandNew::TargetAtOwnHeight() const {
    const Vec3 target = m_target->Position();
    return {target.x, transform->Position().y, target.z};
}

bool AttackCommandNew::InitializeCommand(AIController& controller) {
    transform = Handle<SceneObject>::FromId(controller.Owner().Id());
    m_attackSelector = controller.GetComponent<EnemyAttackSelector>();
    const DistanceBasedAttack* chosen = m_attackSelector ? m_attackSelector->AttackData() : nullptr;
    m_attackData = chosen ? chosen->attackAnimation : nullptr;
    if (!m_attackData || !m_target) {
        varnel::Log::Error("{} has no attack to play", controller.Owner().Name());
        isComplete = true;
        return false;
    }
    m_meleeAttackAnimationEvents = controller.GetComponent<MeleeAttackAnimationEvents>();
    if (m_meleeAttackAnimationEvents)
        m_meleeAttackAnimationEvents->CombatEventCallback.Subscribe(this, &AttackCommandNew::OnCombatEvent);
    m_needsLateStep = dynamic_cast<const CombatShootingData*>(m_attackData.Get()) != nullptr;
    // Stamped with the starting frame, so a further step in this same frame is not yet expected to
    // have had a late step.
    m_lastStepFrame = Time::Frame();
    m_attackData->Play(*transform, m_target);
    SelectPhase(0);
    m_attackState = m_attackData->State();
    // Without a current state there is no end event to wait for, so the attack is let go at once.
    // m_hasFinished stays false, which makes the next step report failure.
    if (m_attackState && m_attackState->IsCurrent())
        m_attackState->OnEnd.Subscribe(this, &AttackCommandNew::OnAttackFinished);
    else {
        Release();
        isComplete = true;
    }
    return true;
}

void AttackCommandNew::SelectPhase(int index) {
    const std::span<const AttackConfiguration> phases = m_attackData->AttackConfigurations();
    // Past the last phase the current one stays. With three phases, an event during index 2 asks
    // for index 3 and changes nothing, so a lunge under way carries on.
    if (index >= static_cast<int>(phases.size()))
        return;
    m_currentAttackIndex = index;
    m_currentAttack = &phases[static_cast<std::size_t>(index)];
    varnel::Log::Info("Setting combatAnimatorState:{} index: {} currentAttack: {}", m_attackData->Name(), index,
                      m_currentAttack->Name);
    m_lunge.reset();
    if (!m_currentAttack->IsLerping)
        return;
    const Vec3 target = m_target->Position();
    const Vec3 direction = Normalized(target - transform->Position());
    // The end point is fixed here and does not follow a target that moves later. On level ground,
    // from (0, 0, 0) to a target at (0, 0, 5) with a distance of 1.5, the lunge ends at (0, 0,
    // 3.5).
    const Vec3 end{target.x - direction.x * m_currentAttack->LerpDistToTarget, transform->Position().y,
                   target.z - direction.z * m_currentAttack->LerpDistToTarget};
    m_lunge = Lunge{transform->Position(), end, m_currentAttack->LerpingDuration};
}

void AttackCommandNew::OnCombatEvent(AttackType attackType) {
    varnel::Log::Info("Moving to next event");
    // The index moves on before the blow, so whatever the blow sets off reads the new phase from
    // CurrentAttackIndex.
    SelectPhase(m_currentAttackIndex + 1);
    if (attackType == AttackType::None)
        return;
    if (const Handle<MeleeAttack> melee = transform->GetComponent<MeleeAttack>())
        melee->Attack(attackType);
}

bool AttackCommandNew::ExecuteCommand(AIController&) {
    // Reached when initialising or the end of the animation has already marked the command
    // complete; the attack must not be stepped again, only its outcome reported.
    if (isComplete)
        return m_hasFinished;
    if (!m_target) {
        Release();
        isComplete = true;
        return false;
    }
    if (!HadLateStep()) {
        varnel::Log::Warning("{} gets no late step to aim {} in", transform->Name(), m_attackData->Name());
        Release();
        isComplete = true;
        return false;
    }
    transform->LookAt(TargetAtOwnHeight());
    if (m_lunge) {
        m_lunge->elapsed += Time::Delta();
        // After 0.2 s of a 0.5 s lunge t is 0.4. The cap holds the enemy at the end point until
        // the phase changes, and a duration of zero puts it there in one step instead of dividing
        // by zero.
        const float t = m_lunge->duration > 0 ? std::min(m_lunge->elapsed / m_lunge->duration, 1.0f) : 1.0f;
        transform->SetPosition(glm::mix(m_lunge->from, m_lunge->to, t));
    } else if (m_currentAttack) {
        // One metre short of the target on the level line from the enemy, at the target's own height.
        const Vec3 toTarget = TargetAtOwnHeight() - transform->Position();
        m_attackData->OnFixedUpdate(*transform, m_target->Position() - Normalized(toTarget), m_currentAttack);
    }
    return true;
}

// A shot aims and fires only in the late step: a driver that gives none would leave the enemy standing there, laser
// on, until its animation ends. A driver may step a command more than once in a frame; the late step comes between
// frames.
bool AttackCommandNew::HadLateStep() {
    const std::int64_t frame = Time::Frame();
    // Only the first step of a new frame judges. Started in frame 10, a shooting attack passes any
    // further step in frame 10; the first step in frame 11 needs the flag set by a late step since
    // then and clears it for the next round.
    if (frame == m_lastStepFrame)
        return true;
    const bool had = !m_needsLateStep || m_steppedLate;
    m_lastStepFrame = frame;
    m_steppedLate = false;
    return had;
}

bool AttackCommandNew::ExecuteCommandLate(AIController&) {
    // Release clears m_attackData, so no late step reaches the attack between the end of its
    // animation and the step that ends the command.
    if (!hasStarted || !m_attackData || !transform)
        return false;
    m_attackData->OnLateUpdate(*transform, m_target);
    m_steppedLate = true;
    return true;
}

void AttackCommandNew::OnAttackFinished() {
    // Only marks the end; the step that sees isComplete raises the completion event, with success
    // because of m_hasFinished.
    Release();
    m_hasFinished = true;
    isComplete = true;
}

void AttackCommandNew::Release() {
    if (m_meleeAttackAnimationEvents)
        m_meleeAttackAnimationEvents->CombatEventCallback.Unsubscribe(this);
    if (m_attackState)
        m_attackState->OnEnd.Unsubscribe(this);
    if (m_attackData && transform)
        m_attackData->Exit(*transform, m_target);
    // Keeps Exit to one call per attack, for instance when a force stop arrives after the
    // animation has ended but before the next step.
    m_attackData = nullptr;
}

void AttackCommandNew::ForceStop() {
    // Before the first Execute nothing has been played or subscribed to, so there is nothing to
    // let go.
    if (hasStarted)
        Release();
    isComplete = true;
    EndCommand(false);
}

} // namespace varnel
