/*
 * Holds the attacked enemy still while an attack state plays. Entering picks the enemy and stops
 * its agent, updates keep it stopped, and leaving releases it. The three calls share the agent
 * found on entry, so a change of target during the attack does not change which enemy is released.
 */
#include "Scripts/Combat/Melee/AttackStateMachineBehaviour.h"

#include "Engine/Navigation/NavigationAgent.h"

namespace varnel {
namespace {

constexpr std::string_view kContinueAttack = "continue_attack";

void WarnOfMissingAgent(const Animator& animator) {
    Log::Warning("{}: the enemy under attack has no NavigationAgent", animator.Owner().Name());
}

} // namespace

VARNEL_REGISTER(AttackStateMachineBehaviour)

void AttackStateMachineBehaviour::OnStateEnter(Animator& animator) {
    // An unset variable or an empty target gives null, which is also written to _underAttackEnemy
    // and so clears the previous enemy.
    const Handle<SceneObject> enemy = _curEnemyTarget ? _curEnemyTarget->Value() : nullptr;
    if (_underAttackEnemy)
        _underAttackEnemy->SetValue(enemy);
    if (_attackTrigger)
        _attackTrigger->SetValue(false);
    animator.SetBool(kContinueAttack, false);
    underAttackEnemyAgent = enemy ? enemy->GetComponent<NavigationAgent>() : nullptr;
    if (underAttackEnemyAgent)
        underAttackEnemyAgent->SetStopped(true);
    else
        WarnOfMissingAgent(animator);
}

void AttackStateMachineBehaviour::OnStateUpdate(Animator&) {
    // Stops the agent again if something else has set it moving during the attack.
    if (underAttackEnemyAgent && !underAttackEnemyAgent->IsStopped())
        underAttackEnemyAgent->SetStopped(true);
}

void AttackStateMachineBehaviour::OnStateExit(Animator& animator) {
    // The agent may also have gone since entry, in which case the handle is absent and only the
    // warning remains.
    if (underAttackEnemyAgent)
        underAttackEnemyAgent->SetStopped(false);
    else
        WarnOfMissingAgent(animator);
}

} // namespace varnel
