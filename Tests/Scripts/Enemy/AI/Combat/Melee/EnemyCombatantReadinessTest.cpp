#include "Engine/Physics/Collider.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyCombatant.h"
#include "Scripts/Enemy/Managers/AICombatAttackManagerSO.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class EnemyCombatantReadinessTest : public WorldTest {};

// An enemy out of reach of every attack it has is not given the job, so no choice of attack fails in play; once the
// player is in reach it is.
TEST_F(EnemyCombatantReadinessTest, AnEnemyOutOfReachOfAllItsAttacksIsNotGivenTheJob) {
    SceneObject& ground = Scenes().Create("Ground");
    ground.SetLayer(Layer::Named("Ground"));
    ground.SetLocalTransform({{0, -1, 0}, kIdentity, {100, 2, 100}});
    ground.AddComponent<BoxCollider>();
    for (const char* name : {"StreetEnemies", "CombatAIBotData", "CombatAttacks"})
        EXPECT_TRUE(Assets().Load(name, Asset::StaticTypeInfo())) << name;
    SceneObject& player = Spawn(R"({"name": "Target", "position": [0, 0, 40], "components": {
        "SimpleCharacter": {"_maxHealth": 1000}, "BindTransform": {"_transformVariable": "PlayerTransform"}}})");
    const Handle<EnemyCombatant> enemy = Spawn(R"({"template": "MeleeEnemy"})").GetComponent<EnemyCombatant>();
    Step();
    Assets().Load<BoolVariable>("IsPlayerDetected")->SetValue(true);
    const AICombatAttackManagerSO& coordinator = *AICombatAttackManagerSO::Instance();
    Run(2);
    EXPECT_FALSE(enemy->CanAttack()) << "the brawler's blows reach 30 m at most";
    EXPECT_FALSE(coordinator.IsJobInProgress());
    player.SetPosition({0, 0, 3});
    EXPECT_TRUE(RunUntil([&] { return coordinator.IsJobInProgress(); }, 3));
}

} // namespace
} // namespace varnel
