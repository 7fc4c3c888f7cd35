#include "Scripts/Player/Combat/AttackState.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Graphs/State.h"
#include "Scripts/Combat/Melee/MeleeAttackAnimationEvents.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Tests/Scripts/Player/Combat/CombatWorldTest.h"

namespace varnel {
namespace {

class AttackStateTest : public CombatWorldTest, public testing::WithParamInterface<int> {
protected:
    AttackStateTest() : CombatWorldTest(GetParam()) {}

    [[nodiscard]] Handle<AnimationState> Playing() const {
        return player->GetComponent<AnimationComponent>()->CurrentState();
    }
    [[nodiscard]] std::string PlayingClip() const {
        const Handle<AnimationState> state = Playing();
        return state && state->Clip() ? state->Clip()->Name() : "";
    }

    /// Presses attack halfway through each blow up to the finisher, so that every follow-up chains, and lists the
    /// blows played.
    std::vector<std::string> PlayCombo(float seconds) {
        std::vector<std::string> played;
        for (int frame = 0; frame < static_cast<int>(seconds * static_cast<float>(framesPerSecond)); ++frame) {
            const std::string clip = Current() == "Attack" ? PlayingClip() : "";
            if (!clip.empty() && (played.empty() || played.back() != clip))
                played.push_back(clip);
            const bool finishing = !played.empty() && played.back() == "KickRoundhouse";
            if (!finishing && Current() == "Attack" && Playing() && Playing()->NormalizedTime() > 0.55f)
                Press();
            Step();
        }
        return played;
    }
};

// The whole combo lands, each blow once and for the same damage, whatever the frame rate.
TEST_P(AttackStateTest, ACombosChainsAndEachEventDealsItsDamageOnce) {
    const Handle<CharacterBase> enemy = SpawnBrawler({0, 0, 1.6f});
    Step();
    target->SetValue(&enemy->Owner());
    std::vector<float> blows;
    enemy->OnHealthChange.Subscribe(&listener, [&](float current, float) { blows.push_back(current); });
    Press();
    const std::vector<std::string> played = PlayCombo(2.6f);
    EXPECT_THAT(played, testing::ElementsAre("PunchJab", "PunchCross", "PunchHook", "KickRoundhouse"));
    ASSERT_EQ(blows.size(), 4u);
    float before = enemy->MaxHealth();
    for (const float after : blows) {
        EXPECT_FLOAT_EQ(before - after, 10);
        before = after;
    }
    // The hero closed in to a metre short of the enemy, and stands facing it.
    EXPECT_NEAR(Distance(player->Position(), enemy->Owner().Position()), 1, 0.25f);
    EXPECT_TRUE(RunUntil([&] { return Current() == "Idle"; }, 2));
}

// The enemy fought stands still and takes only critical commands; leaving the fight frees it.
TEST_P(AttackStateTest, TheEnemyFoughtIsLockedUntilTheAttackEnds) {
    const Handle<CharacterBase> enemy = SpawnBrawler({0, 0, 1.6f});
    Step();
    const Handle<AIController> controller = enemy->GetComponent<AIController>();
    target->SetValue(&enemy->Owner());
    Press();
    Step(2);
    ASSERT_EQ(Current(), "Attack");
    EXPECT_FALSE(controller->CanReceiveCommands);
    ASSERT_TRUE(RunUntil([&] { return Current() == "Idle"; }, 3));
    EXPECT_TRUE(controller->CanReceiveCommands);
}

// A dead enemy's queue belongs to its death: the fight neither clears it nor opens it again.
TEST_P(AttackStateTest, ADeadEnemysQueueStaysLockedAndKeepsItsDeath) {
    const Handle<CharacterBase> enemy = SpawnBrawler({0, 0, 1.6f});
    Step();
    const Handle<AIController> controller = enemy->GetComponent<AIController>();
    target->SetValue(&enemy->Owner());
    Press();
    Step(2);
    enemy->TakeDamage(1000, kForward);
    ASSERT_TRUE(enemy->IsDead());
    Step();
    const Handle<GraphOwner> graph = enemy->GetComponent<GraphOwner>();
    ASSERT_EQ(graph->CurrentState()->Name(), "Down");
    // Another attack at the dead enemy, then the end of the fight.
    Run(0.3f);
    Press();
    ASSERT_TRUE(RunUntil([&] { return Current() == "Idle"; }, 3));
    EXPECT_FALSE(controller->CanReceiveCommands);
    EXPECT_FALSE(controller->HasScriptedCommands());
    EXPECT_EQ(graph->CurrentState()->Name(), "Down");
}

// A follow-up belongs to the enemy it was aimed at: with the lock moved on, the next press opens a new attack on the
// new target once the blow has played out, instead of waiting for a chain that never comes.
TEST_P(AttackStateTest, AfterAChangeOfTargetANewAttackStarts) {
    const Handle<CharacterBase> first = SpawnBrawler({0, 0, 1.6f}, "First");
    const Handle<CharacterBase> second = SpawnBrawler({1.2f, 0, 1.2f}, "Second");
    Step();
    target->SetValue(&first->Owner());
    Press();
    Step(2);
    ASSERT_EQ(PlayingClip(), "PunchJab");
    const Handle<AnimationState> jab = Playing();
    target->SetValue(&second->Owner());
    ASSERT_TRUE(RunUntil([&] { return jab->NormalizedTime() > 0.7f; }, 1));
    Press();
    ASSERT_TRUE(RunUntil([&] { return Playing() != jab; }, 1));
    EXPECT_EQ(Current(), "Attack");
    // The first attacks are played in turn: the cross follows the jab.
    EXPECT_EQ(PlayingClip(), "PunchCross");
    EXPECT_EQ(Assets().Load<TransformVariable>("UnderAttackEnemy")->Value().Get(), &second->Owner());
}

// Events of animations that the attack and hit states did not start, after they were left, deal no blow and move
// no reaction on to its next phase.
TEST_P(AttackStateTest, AttackEventsOutsideTheStateDealNothing) {
    const Handle<CharacterBase> enemy = SpawnBrawler({0, 0, 1.3f});
    Step();
    target->SetValue(&enemy->Owner());
    Press();
    ASSERT_TRUE(RunUntil([&] { return Current() == "Attack"; }, 1));
    ASSERT_TRUE(RunUntil([&] { return Current() == "Idle"; }, 3));
    player->GetComponent<CharacterBase>()->TakeDamage(5, kForward, AttackType::AttackFromFront);
    ASSERT_TRUE(RunUntil([&] { return Current() == "Hit"; }, 1));
    ASSERT_TRUE(RunUntil([&] { return Current() == "Idle"; }, 3));
    const float health = enemy->CurrentHealth;
    const int phases = log.Count("Moving to next event");
    player->GetComponent<MeleeAttackAnimationEvents>()->AttackFromFront();
    Step();
    EXPECT_FLOAT_EQ(enemy->CurrentHealth, health);
    EXPECT_EQ(log.Count("Moving to next event"), phases);
}

// A blow of a kind the hero has no reaction for is reported, and the hit state does not hold the hero.
TEST_P(AttackStateTest, AHitWithoutAReactionLogsAndFinishes) {
    player->GetComponent<CharacterBase>()->TakeDamage(5, kForward, AttackType::AttackHead);
    Step(2);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Transition is null for AttackHead")));
    EXPECT_EQ(Current(), "Idle");

    // A known kind plays its reaction, slides the hero along the blow and ends with it.
    const Vec3 start = player->Position();
    player->GetComponent<CharacterBase>()->TakeDamage(5, kForward, AttackType::AttackFromFront);
    Step();
    EXPECT_EQ(Current(), "Hit");
    ASSERT_TRUE(RunUntil([&] { return Current() == "Idle"; }, 2));
    EXPECT_GT(player->Position().z - start.z, 0.2f);
}

// The slide follows the blow's own direction: one that comes up from below lifts the hero as it pushes.
TEST_P(AttackStateTest, AHitSlidesTheHeroAlongTheBlowUpOrDown) {
    const Vec3 start = player->Position();
    player->GetComponent<CharacterBase>()->TakeDamage(5, Normalized(Vec3{0, 1, 1}), AttackType::AttackFromFront);
    Step();
    ASSERT_EQ(Current(), "Hit");
    float highest = start.y;
    for (int frame = 0; frame < framesPerSecond && Current() == "Hit"; ++frame) {
        Step();
        highest = std::max(highest, player->Position().y);
    }
    EXPECT_GT(highest - start.y, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AttackStateTest, testing::Values(30, 120));

/// The fight's graph with no way out of the attack but the state finishing.
class AttackStateEndTest : public CombatWorldTest {
protected:
    AttackStateEndTest()
        : CombatWorldTest(50, R"([
      {"$type": "StateMachine", "$name": "FightGraph", "states": {
        "Idle": {"$type": "StateBase",
          "transitions": [{"to": "Attack", "when": [{"$type": "CheckBoolVar", "valueA": "AttackTrigger"}]}]},
        "Attack": {"$type": "AttackState", "_inputEnemyTarget": "CurrentEnemyTarget",
          "_attackBoolTrigger": "AttackTrigger", "_combatAnimatorHandler": "PlayerCombos",
          "_lockedEnemy": "UnderAttackEnemy", "transitions": [{"to": "Idle", "finished": true}]}}}])") {}
};

// A blow that has played out does not end the attack state: only the graph's transitions do.
TEST_F(AttackStateEndTest, APlayedOutBlowLeavesTheStateToTheGraph) {
    const Handle<CharacterBase> enemy = SpawnBrawler({0, 0, 1.6f});
    Step();
    target->SetValue(&enemy->Owner());
    Press();
    ASSERT_TRUE(RunUntil([&] { return Current() == "Attack"; }, 1));
    Run(3);
    EXPECT_EQ(Current(), "Attack");
}

} // namespace
} // namespace varnel
