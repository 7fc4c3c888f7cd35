#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Assets/AssetLibrary.h"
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

// Two strikes of one type that fall in one frame at 30 frames a second and in two at 120: both land either way.
class EnemyMeleeDoubleStrikeTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    EnemyMeleeDoubleStrikeTest() {
        framesPerSecond = GetParam();
        Restart(R"([{ "$type": "AnimationClip", "$name": "QuickDoubleJab", "length": 0.6,
            "events": [[0.31, "AttackFromFront"], [0.32, "AttackFromFront"]],
            "keys": [{ "at": 0, "pose": "Guard" }, { "at": 0.6, "pose": "Guard" }] }])");
    }
};

TEST_P(EnemyMeleeDoubleStrikeTest, TwoEventsInOneFrameDealTwoBlows) {
    Handle<CharacterBase> target = Spawn(R"({"position": [0, 0, 1.5], "rotation": [0, 180, 0], "components": {
        "SimpleCharacter": {"_maxHealth": 100}, "BindTransform": {"_transformVariable": "PlayerTransform"}}})")
                                       .GetComponent<CharacterBase>();
    SceneObject& brawler = Spawn(R"({"template": "MeleeEnemy"})");
    Step();
    brawler.GetComponent<MeleeAttackAnimationEvents>()->CombatEventCallback.Subscribe(
        &listener, [&](AttackType type) { brawler.GetComponent<MeleeAttack>()->Attack(type); });
    brawler.GetComponent<AnimationComponent>()->Play(Assets().Load<AnimationClip>("QuickDoubleJab"));
    Run(0.5f);
    EXPECT_FLOAT_EQ(target->CurrentHealth, 80);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, EnemyMeleeDoubleStrikeTest, testing::Values(30, 120));

} // namespace
} // namespace varnel
