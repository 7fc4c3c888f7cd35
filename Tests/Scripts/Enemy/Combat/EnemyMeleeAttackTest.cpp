/*
 * These tests measure what an enemy's blow does to a character bound to "PlayerTransform", mostly
 * by reading health that starts at 100 and drops by 10 a blow. A blow is started in one of three
 * ways: by raising an animation event by hand, by calling Attack directly, or by playing a clip
 * that carries events. In the first and last, a subscriber also calls Attack, so each event
 * arrives by two routes and must still count once. The enemy stands at the origin facing +z, which
 * makes each target's position its distance and angle from the enemy.
 */
#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Animation/Clips/AnimationClip.h"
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
    // With this subscriber, a single event reaches Attack twice. If both calls counted, health
    // would read 80 after the first event instead of 90.
    events->CombatEventCallback.Subscribe(&listener, [&](AttackType type) {
        brawler.GetComponent<MeleeAttack>()->Attack(type); // a second route, as a bot's attack state is
    });
    events->AttackFromFront();
    EXPECT_FLOAT_EQ(target->CurrentHealth, 90);
    Step();
    events->AttackFromTheLeft();
    EXPECT_FLOAT_EQ(target->CurrentHealth, 80);
}

// A blow reaches about two metres within 15 degrees of the enemy's facing; one on the player's back is a back attack
// that pulls him in, whatever the event's type.
TEST_F(EnemyMeleeBlowTest, ABlowReachesTwoMetresInItsConeAndHitsABackFromBehind) {
    // The type and knockback are compared only for rows that hit; in the others they are fillers.
    struct Case {
        const char* name;
        Vec3 position;
        float playerYaw;
        bool hits;
        AttackType type;
        float knockback;
    };
    // Turning the 2 m vector by 20 degrees keeps its length (about 0.68 m aside, 1.88 m ahead), so
    // this row can miss only because of its angle.
    const Vec3 offCone = AngleAxis(20, kUp) * kForward * 2.0f;
    for (const Case& c : {Case{"facing at 2 m", {0, 0, 2}, 180, true, AttackType::AttackFromTheLeft, 0.25f},
                          Case{"facing at 2.1 m", {0, 0, 2.1f}, 180, false, AttackType::None, 0},
                          Case{"20 degrees off at 2 m", offCone, 180, false, AttackType::None, 0},
                          Case{"back at 1.5 m", {0, 0, 1.5f}, 0, true, AttackType::AttackFromTheBack, -0.25f}}) {
        SCOPED_TRACE(c.name);
        SceneObject& player = Spawn(fmt::format(R"({{"position": [{}, {}, {}], "rotation": [0, {}, 0], "components": {{
            "SimpleCharacter": {{"_maxHealth": 100}}, "BindTransform": {{"_transformVariable": "PlayerTransform"}}}}}})",
                                                c.position.x, c.position.y, c.position.z, c.playerYaw));
        SceneObject& brawler = Spawn(R"({"template": "MeleeEnemy"})");
        Step();
        const Handle<CharacterBase> target = player.GetComponent<CharacterBase>();
        // Each row asks for a left attack, so the back attack in the last row can come only from
        // the player's yaw of 0, which turns him away from the enemy.
        brawler.GetComponent<MeleeAttack>()->Attack(AttackType::AttackFromTheLeft);
        EXPECT_FLOAT_EQ(target->CurrentHealth, c.hits ? 90 : 100);
        if (c.hits) {
            EXPECT_EQ(target->AttackType(), c.type);
            EXPECT_FLOAT_EQ(target->KnockbackDistance(), c.knockback);
        }
        // Both go before the next row, so that it has just one player and one enemy.
        player.DestroyNow();
        brawler.DestroyNow();
    }
}

// Two strikes of one type that fall in one frame at 30 frames a second and in two at 120: both land either way.
class EnemyMeleeDoubleStrikeTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    EnemyMeleeDoubleStrikeTest() {
        framesPerSecond = GetParam();
        // At 30 frames a second the frame from 0.300 to 0.333 s holds both events; at 120, 0.31
        // falls in the frame ending near 0.317 and 0.32 in the one ending at 0.325.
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
    // Half a second passes both events but stops short of the clip's end at 0.6. Two events by two
    // routes must give 80: dropping repeats by frame and type alone would leave 90 at the lower
    // rate, and dropping none would leave 60.
    Run(0.5f);
    EXPECT_FLOAT_EQ(target->CurrentHealth, 80);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, EnemyMeleeDoubleStrikeTest, testing::Values(30, 120));

} // namespace
} // namespace varnel
