#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Combat/Melee/MeleeAttack.h"
#include "Scripts/Combat/Melee/MeleeAttackAnimationEvents.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// One attack event deals one blow, though the enemy's own relay and the attack command both pass it on.
class EnemyMeleeBlowTest : public WorldTest {};

TEST_F(EnemyMeleeBlowTest, OneEventDealsOneBlowWhateverTheRoutes) {
    Handle<CharacterBase> target = Spawn(R"({"position": [0, 0, 1.5], "rotation": [0, 180, 0], "components": {
        "SimpleCharacter": {"_maxHealth": 100}, "BindTransform": {"_transformVariable": "PlayerTransform"}}})")
                                       .GetComponent<CharacterBase>();
    SceneObject& brawler = Spawn(R"({"template": "MeleeEnemy"})");
    Step();
    Handle<MeleeAttackAnimationEvents> events = brawler.GetComponent<MeleeAttackAnimationEvents>();
    events->CombatEventCallback.Subscribe(&listener, [&](AttackType type) {
        brawler.GetComponent<MeleeAttack>()->Attack(type); // a second route, as a bot's attack state is
    });
    events->AttackFromFront();
    EXPECT_FLOAT_EQ(target->CurrentHealth, 90);
    Step();
    events->AttackFromTheLeft();
    EXPECT_FLOAT_EQ(target->CurrentHealth, 80);
}

} // namespace
} // namespace varnel
