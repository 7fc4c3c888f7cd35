#pragma once

#include "Engine/Animation/Animator.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

class NavigationAgent;

/// An attack played as an Animator state: on entering, the locked-on enemy becomes the enemy under attack, the attack
/// press is consumed and the Animator's "continue_attack" cleared; that enemy's navigation stands still until the
/// state is left. An enemy without navigation is warned of and left alone.
class AttackStateMachineBehaviour : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

private:
    Handle<TransformVariable> _curEnemyTarget;
    Handle<TransformVariable> _underAttackEnemy;
    Handle<BoolTriggerVariable> _attackTrigger;

    Handle<NavigationAgent> underAttackEnemyAgent;

    VARNEL_CLASS(AttackStateMachineBehaviour, StateMachineBehaviour, _curEnemyTarget, _underAttackEnemy, _attackTrigger)
};

} // namespace varnel
