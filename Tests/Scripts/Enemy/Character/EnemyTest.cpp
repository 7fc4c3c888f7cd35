#include "Scripts/Enemy/Character/Enemy.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Graphs/State.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyCombatant.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/Character/EnemyHit.h"
#include "Scripts/Player/Animation/AttackerVictimAnimationSO.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class EnemyTest : public WorldTest {
protected:
    [[nodiscard]] static std::string StateOf(const SceneObject& object) {
        return object.GetComponent<GraphOwner>()->CurrentState()->Name();
    }
    [[nodiscard]] static std::string PlayingClip(const SceneObject& object) {
        const Handle<AnimationState> state = object.GetComponent<AnimationComponent>()->CurrentState();
        return state && state->Clip() ? state->Clip()->Name() : "";
    }
};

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
        EXPECT_EQ(StateOf(object), "Taken Down");
        EXPECT_EQ(PlayingClip(object), "Takedown1Victim");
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

// A blow plays its reaction from the start, again at a second blow, then the fists come up; all that while the enemy
// takes no attack, and once it is over it may attack again. A blow as the fists come up starts the reaction anew.
TEST_F(EnemyTest, ABlowHoldsOffAttacksUntilItsReactionIsOver) {
    SceneObject& hero = Spawn(R"({"name": "Hero", "position": [0, 0, 1]})");
    Assets().Load<TransformVariable>("PlayerTransform")->SetValue(&hero);
    SceneObject& object = Spawn(R"({"template": "MeleeEnemy"})");
    Step();
    const Handle<Enemy> enemy = object.GetComponent<Enemy>();
    const Handle<EnemyHit> hit = object.GetComponent<EnemyHit>();
    const Handle<EnemyCombatant> combatant = object.GetComponent<EnemyCombatant>();
    Run(3);
    ASSERT_TRUE(combatant->CanAttack());
    const auto blow = [&] { enemy->TakeDamage(1, kForward, AttackType::AttackFromFront, 0.25f, 0, false); };
    blow();
    EXPECT_TRUE(hit->IsBeingHit());
    EXPECT_FALSE(combatant->CanAttack());
    Run(0.3f);
    EXPECT_EQ(StateOf(object), "Hit");
    const Handle<AnimationState> reaction = object.GetComponent<AnimationComponent>()->CurrentState();
    ASSERT_TRUE(reaction);
    EXPECT_EQ(PlayingClip(object), "Hit");
    blow();
    Step();
    EXPECT_LT(reaction->NormalizedTime(), 0.1f);
    ASSERT_TRUE(RunUntil([&] { return StateOf(object) == "Recover"; }, 2));
    EXPECT_TRUE(hit->IsBeingHit());
    blow();
    Step(2);
    EXPECT_EQ(StateOf(object), "Hit");
    EXPECT_TRUE(hit->IsBeingHit());
    ASSERT_TRUE(RunUntil([&] { return StateOf(object) == "Recover"; }, 2));
    ASSERT_TRUE(RunUntil([&] { return StateOf(object) != "Recover"; }, 3));
    EXPECT_FALSE(hit->IsBeingHit());
    EXPECT_TRUE(combatant->CanAttack());
}

} // namespace
} // namespace varnel
