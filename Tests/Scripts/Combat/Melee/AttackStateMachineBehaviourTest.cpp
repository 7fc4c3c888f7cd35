/*
 * Plays one attack through an Animator state and checks what its behaviours do to the shared
 * variables, the Animator's bool and the enemy's navigation as the state begins, plays and ends.
 */
#include "Scripts/Combat/Melee/AttackStateMachineBehaviour.h"

#include "Engine/Navigation/NavigationAgent.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class AttackStateMachineBehaviourTest : public WorldTest {};

// An attack played as an Animator state takes the locked-on enemy, consumes the press and holds that enemy's
// navigation still for as long as the state plays.
TEST_F(AttackStateMachineBehaviourTest, AnAnimatorAttackHoldsTheEnemyUnderAttackStillUntilItEnds) {
    SceneObject& enemy = Spawn(R"({"name": "Enemy", "components": {"NavigationAgent": {}}})");
    SceneObject& hero = Spawn(R"({"name": "Hero", "template": "CourierModel", "components": {"Animator": {
      "states": {"Jab": {"animation": {"clip": "PunchJab"}, "when": "attack", "behaviours": [
        {"$type": "AttackConfigurationStateMachineBehaviour", "_handler": "PlayerCombos"},
        {"$type": "AttackStateMachineBehaviour", "_curEnemyTarget": "CurrentEnemyTarget",
          "_underAttackEnemy": "UnderAttackEnemy", "_attackTrigger": "AttackTrigger"}]}}}}})");
    // The behaviours name the same assets in the JSON, so values set here reach them.
    Assets().Load<TransformVariable>("CurrentEnemyTarget")->SetValue(&enemy);
    const Handle<BoolTriggerVariable> trigger = Assets().Load<BoolTriggerVariable>("AttackTrigger");
    trigger->SetValue(true);
    const Handle<Animator> animator = hero.GetComponent<Animator>();
    animator->SetBool("continue_attack", true);
    Step();
    animator->SetTrigger("attack");
    // No Step lies between the trigger and these checks, so the state must be entered, and its
    // behaviours run, at once.
    EXPECT_EQ(Assets().Load<TransformVariable>("UnderAttackEnemy")->Value().Get(), &enemy);
    EXPECT_FALSE(trigger->Value());
    EXPECT_FALSE(animator->GetBool("continue_attack"));
    const Handle<NavigationAgent> agent = enemy.GetComponent<NavigationAgent>();
    EXPECT_TRUE(agent->IsStopped());
    // Released by hand to show that the hold is renewed while the state plays, not set once at its
    // start.
    agent->SetStopped(false);
    Step();
    EXPECT_TRUE(agent->IsStopped()) << "held still while the attack plays";
    // An empty name means that no state is playing any more.
    ASSERT_TRUE(RunUntil([&] { return animator->CurrentStateName().empty(); }, 2));
    EXPECT_FALSE(agent->IsStopped());
}

} // namespace
} // namespace varnel
