/*
 * Steps small worlds to check how brawlers take turns attacking and when they change places. The
 * coordinator and the repositioning manager are shared assets reached through Instance() or Load,
 * so the tests load what they need first and then read or call those same objects. Three fixtures
 * share WorldTest's stepping, and the fourth, run at 30 and 120 frames per second, adds a target
 * and three enemies. Results that must hold within a call are checked with no Step in between.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Enemy/AI/Combat/Bot/CombatAIBot.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyCombatant.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/Managers/AICombatAttackManagerSO.h"
#include "Scripts/Enemy/Managers/AICombatHysteresisManagerSO.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// Three brawlers who notice a target that stands still on open ground.
class StreetFightTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    StreetFightTest() {
        // Set before the first Step, so the whole test runs at the rate under test.
        framesPerSecond = GetParam();
        SceneObject& ground = Scenes().Create("Ground");
        ground.SetLayer(Layer::Named("Ground"));
        // Centred at y -1 and 2 high, a box of unit size has its top at y 0, the height at which
        // the enemies are placed.
        ground.SetLocalTransform({{0, -1, 0}, kIdentity, {60, 2, 60}});
        ground.AddComponent<BoxCollider>();
        Spawn(
            R"({"tag": "MainCamera", "position": [0, 12, -14], "rotation": [40, 0, 0], "components": {"Camera": {}}})");
        // A gtest ASSERT returns from its function and so cannot be used in a constructor; a
        // failed load is therefore reported under its name and the set-up goes on.
        for (const char* name : {"StreetEnemies", "CombatAIBotData", "CombatAttacks", "CombatRepositioning"})
            EXPECT_TRUE(Assets().Load(name, Asset::StaticTypeInfo())) << name;
        // With 1000 health and 10 lost to a blow, the target outlasts the test. The damage check
        // starts its subtraction from the same 1000, so the two numbers must change together.
        target = Spawn(R"({"name": "Target", "components": {"SimpleCharacter": {"_maxHealth": 1000},
            "BindTransform": {"_transformVariable": "PlayerTransform"}}})")
                     .GetComponent<CharacterBase>();
        // Doubled braces come out of fmt::format as single ones; only the lone pair after
        // "position" is filled with the place.
        for (const char* place : {"[-4, 0, 5]", "[4, 0, 5]", "[0, 0, 7]"})
            enemies.push_back(Spawn(fmt::format(R"({{"template": "MeleeEnemy", "position": {}}})", place))
                                  .GetComponent<EnemyCombatant>());
        Step();
        Assets().Load<BoolVariable>("IsPlayerDetected")->SetValue(true);
    }

    // Dereferences every handle, so call it only while all three enemies exist; the test that
    // destroys a holder does without it.
    [[nodiscard]] int Attacking() const {
        return static_cast<int>(std::ranges::count_if(enemies, [](const auto& enemy) { return enemy->IsAttacking(); }));
    }

    Handle<CharacterBase> target;
    std::vector<Handle<EnemyCombatant>> enemies;
};

// One enemy at a time holds the attack; each blow lands the same damage whatever the frame rate.
TEST_P(StreetFightTest, OneAttacksAtATimeAndEveryBlowHurtsAlike) {
    const AICombatAttackManagerSO& coordinator = *AICombatAttackManagerSO::Instance();
    EXPECT_EQ(coordinator.CombatantCount(), 3u);
    int mostAttacking = 0;
    std::set<ObjectId> attackers;
    std::vector<float> blows;
    // Stores the health left after each change, not the damage; the loop at the end takes the
    // differences.
    target->OnHealthChange.Subscribe(&listener, [&](float current, float) { blows.push_back(current); });
    // 360 frames at 30 fps and 1440 at 120, which is 12 seconds either way. Counting after every
    // step means that an overlap of a single frame already raises the maximum to 2.
    for (int frame = 0; frame < 12 * framesPerSecond; ++frame) {
        Step();
        mostAttacking = std::max(mostAttacking, Attacking());
        for (const auto& enemy : enemies)
            if (enemy->IsAttacking())
                attackers.insert(enemy.Id());
    }
    // Equality also fails when nobody attacks at all, and the next check demands that the turn
    // passes to a second enemy.
    EXPECT_EQ(mostAttacking, 1);
    EXPECT_GE(attackers.size(), 2u);
    ASSERT_FALSE(blows.empty());
    float before = 1000;
    for (const float after : blows) {
        // Blows that leave 990 and then 980 give 10 and 10; a heal or two blows merged into one
        // change would fail.
        EXPECT_FLOAT_EQ(before - after, 10);
        before = after;
    }
}

// A holder that leaves the fight, destroyed or only taken off the fighters' list, frees the coordinator for the rest.
TEST_P(StreetFightTest, AHolderThatLeavesFreesTheCoordinator) {
    const AICombatAttackManagerSO& coordinator = *AICombatAttackManagerSO::Instance();
    ScriptableListTransform& fighters = *Assets().Load<ScriptableListTransform>("EnemiesInCombat");
    // Both rounds use the same world: the first takes one fighter away for good, so the second
    // starts with one fewer and still needs somebody left to take over.
    for (const bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "unlisted");
        ASSERT_TRUE(RunUntil([&] { return coordinator.EnemyWithJob() != nullptr; }, 3));
        const std::size_t before = coordinator.CombatantCount();
        const Handle<EnemyCombatant> holder = coordinator.EnemyWithJob();
        if (destroyed) {
            holder->Owner().DestroyNow();
            Step();
        } else {
            // No Step follows here: leaving the list must lower the count at once, whereas the
            // destroyed holder is given a frame.
            ASSERT_TRUE(fighters.Remove(&holder->Owner()));
        }
        EXPECT_EQ(coordinator.CombatantCount(), before - 1);
        // Compares ids because the old holder may be gone; having no holder yet passes too, and
        // the next line waits for one.
        EXPECT_NE(coordinator.EnemyWithJob().Id(), holder.Id());
        EXPECT_TRUE(RunUntil([&] { return coordinator.EnemyWithJob() != nullptr; }, 3));
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, StreetFightTest, testing::Values(30, 120));

// A job whose enemy has no attack that fits ends at once, without holding the coordinator.
class AttackJobTest : public WorldTest {};

TEST_F(AttackJobTest, AJobWithNothingToPlayEndsAtOnceAsFailed) {
    Assets().Load<TransformVariable>("PlayerTransform")->SetValue(Spawn(R"({"position": [0, 0, 3]})"));
    EnemyCombatant& enemy = *Spawn(R"({"components": {"AIController": {}, "EnemyAttackSelector": {
        "playerTransform": "PlayerTransform"}, "EnemyCombatant": {}}})")
                                 .GetComponent<EnemyCombatant>();
    Step();
    int ends = 0;
    enemy.OnAttackComplete.Subscribe(&listener, [&] { ++ends; });
    // Hands out the job directly, without the coordinator. No Step follows, so the completion
    // event must fire inside this call, and only once.
    enemy.AssignAttackJob(Assets().Load<TransformVariable>("PlayerTransform")->Value());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(enemy.IsAttacking());
    EXPECT_FALSE(enemy.AiController()->HasScriptedCommands());
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

// A bot that just moved needs a gain above y, one that has stood the whole time only above x.
class RepositioningThresholdTest : public WorldTest {};

TEST_F(RepositioningThresholdTest, FallsFromAfterAMoveToAfterAWait) {
    struct Case {
        float gain, waited, threshold;
    };
    const AICombatHysteresisManagerSO& manager = *Assets().Load<AICombatHysteresisManagerSO>("CombatRepositioning");
    // The values fit a straight fade over 4 seconds: from 2 to 0.5 for a gain of zero or more, so
    // 2 seconds give 1.25, and from 3 to 1 for a negative gain. Waits beyond 4 stay at the end
    // value, and minus infinity counts as no wait.
    for (const Case c : {Case{1, 0, 2}, Case{0, 2, 1.25f}, Case{1, 4, 0.5f}, Case{1, 9, 0.5f}, Case{-1, 0, 3},
                         Case{-1, 4, 1}, Case{1, -std::numeric_limits<float>::infinity(), 2}})
        EXPECT_FLOAT_EQ(manager.ThresholdFor(c.gain, c.waited), c.threshold) << c.gain << " after " << c.waited;
}

// A bot whose queue refuses the walk keeps its spot and its waiting time, and what it was doing goes on; once its
// queue takes commands again the walk is queued and the spot is its own.
class RepositioningMoveTest : public WorldTest {};

TEST_F(RepositioningMoveTest, ARefusedMoveKeepsTheBotsSpotAndWait) {
    for (const char* name : {"StreetEnemies", "CombatAIBotData", "CombatRepositioning"})
        EXPECT_TRUE(Assets().Load(name, Asset::StaticTypeInfo())) << name;
    CombatAIBot& bot = *Spawn(R"({"template": "MeleeEnemy"})").GetComponent<CombatAIBot>();
    Step();
    AIController& controller = *bot.AiController();
    const Vec3 spot = bot.CombatPosition();
    const float movedAt = bot.RepositioningHysteresis.LastMoveTime;
    // Holding the pointer keeps the command alive, so the later comparison cannot match a new
    // command at a reused address.
    const std::shared_ptr<CommandBase> running = controller.CurrentCommand();
    const Vec3 newSpot{3, 0, 3};
    controller.CanReceiveCommands = false;
    AICombatHysteresisManagerSO::Instance()->StartMoving(bot, newSpot);
    EXPECT_EQ(bot.CombatPosition(), spot);
    EXPECT_EQ(bot.RepositioningHysteresis.LastMoveTime, movedAt);
    EXPECT_EQ(controller.CurrentCommand(), running);
    EXPECT_EQ(log.Count("cannot take a move now"), 1);

    controller.CanReceiveCommands = true;
    AICombatHysteresisManagerSO::Instance()->StartMoving(bot, newSpot);
    EXPECT_EQ(bot.CombatPosition(), newSpot);
    // While the walk is under way the last move lies at infinity, so the time since then is minus
    // infinity, the last case of the threshold test.
    EXPECT_EQ(bot.RepositioningHysteresis.LastMoveTime, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(controller.CurrentCommand());
    EXPECT_EQ(controller.CurrentCommand()->ClassName(), "CompoundCommand");
}

} // namespace
} // namespace varnel
