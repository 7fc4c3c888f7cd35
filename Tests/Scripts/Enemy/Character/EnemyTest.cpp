#include "Scripts/Enemy/Character/Enemy.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Graphs/State.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/Character/EnemyHit.h"
#include "Scripts/Player/Animation/AttackerVictimAnimationSO.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class EnemyTest : public WorldTest {};

// The victim's side of a takedown: played out, the enemy dies of it and the takedown counts; broken off, the enemy
// lives on, no longer taken down, and takes orders again.
TEST_F(EnemyTest, ATakedownKillsWhenPlayedOutAndLetsTheVictimGoWhenBrokenOff) {
    ASSERT_TRUE(AttackerVictimAnimationSO::Instance().SetAttackAnimation(AttackerVictimAnimationID::Takedown1));
    for (const bool brokenOff : {false, true}) {
        SCOPED_TRACE(brokenOff ? "broken off" : "played out");
        SceneObject& object = Spawn(R"({"template": "MeleeEnemy"})");
        Step();
        const Handle<Enemy> enemy = object.GetComponent<Enemy>();
        const Handle<AIController> queue = object.GetComponent<AIController>();
        int counted = 0;
        StaticVariables::OnTakedownPerformed().Subscribe(&object, [&] { ++counted; });
        enemy->PrepareToTakenDown();
        enemy->Takedown(kForward);
        Step();
        EXPECT_TRUE(enemy->BeingTakedown());
        EXPECT_FALSE(queue->CanReceiveCommands);
        EXPECT_EQ(object.GetComponent<GraphOwner>()->CurrentState()->Name(), "Taken Down");
        if (brokenOff)
            object.GetComponent<GraphOwner>()->SetEnabled(false);
        else
            EXPECT_TRUE(RunUntil([&] { return enemy->IsDead(); }, 10));
        Step();
        EXPECT_EQ(enemy->IsDead(), !brokenOff);
        EXPECT_EQ(counted, brokenOff ? 0 : 1);
        EXPECT_EQ(enemy->BeingTakedown(), !brokenOff);
        EXPECT_EQ(queue->CanReceiveCommands, brokenOff);
        object.DestroyNow();
    }
    EXPECT_EQ(log.Count("Failed to kill"), 1);
}

// A blow on a victim, a stray bullet, say, neither breaks off the takedown nor unlocks the victim's queue.
TEST_F(EnemyTest, ABlowDuringATakedownLeavesItAlone) {
    ASSERT_TRUE(AttackerVictimAnimationSO::Instance().SetAttackAnimation(AttackerVictimAnimationID::Takedown1));
    SceneObject& object = Spawn(R"({"template": "MeleeEnemy"})");
    Step();
    const Handle<Enemy> enemy = object.GetComponent<Enemy>();
    const Handle<AIController> queue = object.GetComponent<AIController>();
    enemy->PrepareToTakenDown();
    enemy->Takedown(kForward);
    Step();
    const Handle<GraphOwner> graph = object.GetComponent<GraphOwner>();
    ASSERT_EQ(graph->CurrentState()->Name(), "Taken Down");
    enemy->TakeDamage(1, kForward, AttackType::AttackFromFront, 0.25f, 0, false);
    Step();
    EXPECT_EQ(graph->CurrentState()->Name(), "Taken Down");
    EXPECT_FALSE(queue->CanReceiveCommands);
    EXPECT_FALSE(object.GetComponent<EnemyHit>()->IsBeingHit());
    EXPECT_FALSE(log.Contains("Failed to kill"));
    EXPECT_TRUE(RunUntil([&] { return enemy->IsDead(); }, 10));
}

} // namespace
} // namespace varnel
