/*
 * Runs combat steps as real missions, from the GameManager through the mission runner to the
 * enemies they spawn, and checks the count, the player's detected flag and what is left
 * afterwards. The fixture loads three short missions, Start waits until the runner has the fight
 * active, and the enemies are read from the shared spawn config. A mission counts as over once the
 * runner's instance is gone. Deaths are brought about without animation, so a fight can be won
 * within a frame.
 */
#include "Scripts/MissionSystem/Steps/CombatMissionStep.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Enemy/Spawning/EnemySpawnConfigSO.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// Two places of a fight with three and two enemies of all kinds, and a fight that has nobody in it.
constexpr std::string_view kMissions = R"([
  { "$type": "MissionSequence", "$name": "Brawl", "IsFreeRoam": true,
    "_missions": [{ "$type": "CombatMissionStep", "Locations": [
      { "EnemySpawnPoints": [
        { "CombatType": "Melee", "Position": [-3, 0, 6], "CharacterAsset": "insurgent" },
        { "CombatType": "Rifle", "Position": [0, 0, 6], "CharacterAsset": "alien2", "WeaponAsset": "NoSuchWeapon" },
        { "CombatType": "Dual_Swords", "Position": [3, 0, 6], "CharacterAsset": "alien1", "WeaponHand": "Dual" } ] },
      { "EnemySpawnPoints": [
        { "CombatType": "Melee", "Position": [-3, 0, -6], "CharacterAsset": "insurgent" },
        { "CombatType": "Melee", "Position": [3, 0, -6], "CharacterAsset": "insurgent" } ] } ] }] },
  { "$type": "MissionSequence", "$name": "Sneak", "IsFreeRoam": true,
    "_missions": [{ "$type": "CombatMissionStep", "IsStealth": true, "Locations": [
      { "EnemySpawnPoints": [{ "CombatType": "Melee", "Position": [0, 0, 8], "CharacterAsset": "insurgent" }] } ] }] },
  { "$type": "MissionSequence", "$name": "Empty", "IsFreeRoam": true,
    "_missions": [{ "$type": "CombatMissionStep", "Locations": [{ "EnemySpawnPoints": [] }] }] }
])";

class CombatMissionStepTest : public WorldTest {
protected:
    CombatMissionStepTest() {
        Restart(kMissions);
        SceneObject& ground = Scenes().Create("Ground");
        // Spawn points lie at height 0: a box two high round a middle of -1 has its top there.
        ground.SetLayer(Layer::Named("Ground"));
        ground.SetLocalTransform({{0, -1, 0}, kIdentity, {60, 2, 60}});
        ground.AddComponent<BoxCollider>();
        Spawn(R"({"tag": "MainCamera", "position": [0, 10, -14], "components": {"Camera": {}}})");
        manager = Spawn(R"({"template": "GameManager"})").GetComponent<GameManager>();
        Spawn(R"({"tag": "Player", "components": {"BindTransform": {"_transformVariable": "PlayerTransform"}}})");
        Step();
        // The weapon that names no record is reported as the mission loads; the fight still arms its kind's own.
        std::ignore = Assets().Load<MissionSequence>("Brawl");
        // Taken here, the error cannot turn up in a test that counts its own, such as the one for
        // an enemy killed twice.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(R"("NoSuchWeapon")")));
    }

    // Starting a mission does not make its step active at once, so this polls for up to five
    // seconds. The step belongs to the runner, and the reference must not be used once the mission
    // has ended.
    CombatMissionStep& Start(std::string_view name) {
        manager->StartMission(*Assets().Load<MissionSequence>(name));
        EXPECT_TRUE(RunUntil([] { return Fight() != nullptr; }, 5)) << name;
        return *Fight();
    }

    // Null covers the time before the runner exists, the gaps with no active step and a front step
    // of another kind, which makes it fit for polling.
    [[nodiscard]] static CombatMissionStep* Fight() {
        const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance();
        if (!runner || runner->ActiveMissions().empty())
            return nullptr;
        return dynamic_cast<CombatMissionStep*>(runner->ActiveMissions().front());
    }

    // Returned as a copy, so that a test can kill enemies while it walks the list, and can still
    // ask for them after the fight.
    [[nodiscard]] static std::vector<Handle<Enemy>> Spawned() { return EnemySpawnConfigSO::Instance().SpawnedEnemies; }

    Handle<GameManager> manager;
};

TEST_F(CombatMissionStepTest, CountsDownEachDeathOnceAndCompletesAtTheLast) {
    CombatMissionStep& fight = Start("Brawl");
    // Both places count together: three enemies and two make five.
    EXPECT_EQ(fight.StepInfo(), "Eliminate enemies\n5/5");
    // A fight without IsStealth starts with the player already noticed.
    EXPECT_TRUE(Assets().Load<BoolVariable>("IsPlayerDetected")->Value());
    const std::vector<Handle<Enemy>> enemies = Spawned();
    ASSERT_EQ(enemies.size(), 5u);
    // The numbers run on from one place to the next, in the order of the spawn points.
    EXPECT_EQ(enemies[0]->Owner().Name(), "Enemy 1");
    EXPECT_EQ(enemies[4]->Owner().Name(), "Enemy 5");
    // This is the enemy whose weapon names no record; it has to stand in its place all the same.
    EXPECT_THAT(enemies[1]->Owner().Position(), IsNear(Vec3(0, 0, 6), 0.2f));
    EXPECT_EQ(enemies[2]->EnemyType, CharacterCombatType::Dual_Swords);
    // The enemy holds its pool through a weak reference, so this shows that the pool is still
    // owned elsewhere.
    EXPECT_FALSE(enemies[2]->Pool.expired());

    enemies[0]->KillWithoutAnimation();
    // Killing the same enemy again has to log one error and leave the count at four; counted
    // twice, the fight would end with an enemy still alive.
    enemies[0]->KillWithoutAnimation();
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(fight.StepInfo(), "Eliminate enemies\n4/5");
    for (std::size_t i = 1; i < enemies.size(); ++i)
        enemies[i]->KillWithoutAnimation();
    EXPECT_TRUE(fight.IsStepComplete());
    // One line for each of the five deaths, and none for the repeated one.
    EXPECT_EQ(log.Count("enemies left."), 5);
}

TEST_F(CombatMissionStepTest, AStealthFightStartsUnnoticed) {
    // Set beforehand, so that the false below has to come from the step and not from the
    // variable's starting value.
    Assets().Load<BoolVariable>("IsPlayerDetected")->SetValue(true);
    Start("Sneak");
    EXPECT_FALSE(Assets().Load<BoolVariable>("IsPlayerDetected")->Value());
}

// Won, the fight leaves the enemies' alert as it is; given up, it leaves nobody alerted.
TEST_F(CombatMissionStepTest, AFightGivenUpLeavesNobodyAlerted) {
    const Handle<BoolVariable> detected = Assets().Load<BoolVariable>("IsPlayerDetected");
    Start("Brawl");
    // The first fight is won, the second given up; the flag is still true from the first, so its
    // change at the end is due to giving up.
    for (const Handle<Enemy>& enemy : Spawned())
        enemy->KillWithoutAnimation();
    ASSERT_TRUE(RunUntil([] { return !MissionSequenceRunner::Instance(); }, 10));
    EXPECT_TRUE(detected->Value());
    Start("Brawl");
    MissionSequenceRunner::Instance()->EndMission(false);
    ASSERT_TRUE(RunUntil([] { return !MissionSequenceRunner::Instance(); }, 10));
    EXPECT_FALSE(detected->Value());
}

TEST_F(CombatMissionStepTest, AFightWithNoEnemiesCompletes) {
    // Does not go through Start: a step with nobody to fight can be finished before polling gets
    // to see it.
    manager->StartMission(*Assets().Load<MissionSequence>("Empty"));
    EXPECT_TRUE(RunUntil([] { return !MissionSequenceRunner::Instance(); }, 10));
    EXPECT_TRUE(log.Contains("the fight has no enemies"));
}

// Fights ended by the player midway, or fought to the end, take their enemies with them.
TEST_F(CombatMissionStepTest, FiftyFightsLeaveTheWorldAsTheyFoundIt) {
    std::size_t before = 0;
    // Runs 52 fights, of which fights 0, 3, 6 and so on up to 51 are given up and the others won.
    for (int fight = 0; fight <= 51; ++fight) {
        Start("Brawl");
        const std::vector<Handle<Enemy>> enemies = Spawned();
        ASSERT_EQ(enemies.size(), 5u) << fight;
        if (fight % 3 == 0) {
            MissionSequenceRunner::Instance()->EndMission(false);
        } else {
            for (const Handle<Enemy>& enemy : enemies)
                enemy->KillWithoutAnimation();
        }
        ASSERT_TRUE(RunUntil([] { return !MissionSequenceRunner::Instance(); }, 10)) << fight;
        // Two more frames give objects whose removal waits for the end of a frame the time to go
        // before they are looked for.
        Step(2);
        // Fight 0 was given up and fight 1 won, so both ways of ending have made their lasting
        // objects by now.
        if (fight == 1)
            before = Scenes().ObjectCount(); // The fade and the result screen are made on first use and stay.
        // A handle turns false when its object is gone, so no copy taken during the fight may
        // still be true.
        EXPECT_TRUE(std::ranges::none_of(enemies, [](const Handle<Enemy>& enemy) { return bool(enemy); }));
    }
    // Fifty fights lie between the two counts, so a single object left behind by each would show
    // as fifty too many.
    EXPECT_EQ(Scenes().ObjectCount(), before);
}

} // namespace
} // namespace varnel
