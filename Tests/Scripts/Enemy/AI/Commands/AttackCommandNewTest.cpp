/*
 * Checks that an attack command reacts to its enemy's attack events only until it ends. Attack()
 * selects, queues and starts an attack, RaiseAttackEvent() stands in for the animation, and
 * CurrentAttackIndex tells which command heard the event.
 */
#include "Scripts/Enemy/AI/Commands/AttackCommandNew.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/Combat/Melee/MeleeAttackAnimationEvents.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyAttackSelector.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// A brawler within reach of a target that stands still.
class AttackCommandTest : public WorldTest {
protected:
    AttackCommandTest() {
        SceneObject& ground = Scenes().Create("Ground");
        ground.SetLayer(Layer::Named("Ground"));
        ground.SetLocalTransform({{0, -1, 0}, kIdentity, {30, 2, 30}});
        ground.AddComponent<BoxCollider>();
        target = &Spawn(R"({"name": "Target", "position": [0, 0, 1.2], "components": {
            "SimpleCharacter": {"_maxHealth": 1000}, "BindTransform": {"_transformVariable": "PlayerTransform"}}})");
        brawler = &Spawn(R"({"template": "MeleeEnemy"})");
        Step();
    }

    // Runs frames until the enemy itself has started the command, as nothing here ticks the queue.
    // An event raised before that could find no command listening.
    std::shared_ptr<AttackCommandNew> Attack() {
        EXPECT_TRUE(brawler->GetComponent<EnemyAttackSelector>()->TrySelectAndExecuteAttack());
        auto attack = std::make_shared<AttackCommandNew>(target);
        EXPECT_TRUE(brawler->GetComponent<AIController>()->EnqueueCommand(attack));
        EXPECT_TRUE(RunUntil([&] { return attack->HasStarted(); }, 1));
        return attack;
    }

    void RaiseAttackEvent() const {
        brawler->GetComponent<MeleeAttackAnimationEvents>()->InvokeCallback(AttackType::None);
    }

    Handle<SceneObject> target;
    Handle<SceneObject> brawler;
};

// A stopped attack, as a hit stops one, hears no more of its enemy's attack events; the next attack hears them.
TEST_F(AttackCommandTest, AStoppedAttackHearsNoMoreEvents) {
    const auto stopped = Attack();
    brawler->GetComponent<AIController>()->ForceStopAndClearCommands();
    // The stop must have ended the attack before the event is raised, or the unchanged index below
    // would prove nothing.
    ASSERT_TRUE(stopped->CommandCompleted());
    RaiseAttackEvent();
    EXPECT_EQ(stopped->CurrentAttackIndex(), 0);

    const auto next = Attack();
    RaiseAttackEvent();
    // The step from 0 to 1 shows that the event does reach a running attack, so the stopped one's
    // 0 is not due to a silent event.
    EXPECT_EQ(next->CurrentAttackIndex(), 1);
    EXPECT_EQ(stopped->CurrentAttackIndex(), 0);
}

} // namespace
} // namespace varnel
