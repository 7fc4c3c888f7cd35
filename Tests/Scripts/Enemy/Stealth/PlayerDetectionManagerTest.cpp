#include "Scripts/Enemy/Stealth/PlayerDetectionManager.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Enemy/Spawning/EnemySpawnConfigSO.h"
#include "Scripts/Enemy/Stealth/EnemyInvestigation.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// A brawler watching a player 6 m ahead of it, on open ground.
class PlayerDetectionManagerTest : public WorldTest {
protected:
    PlayerDetectionManagerTest() {
        Spawn(R"({"name": "Player", "position": [0, 0, 6], "components": {
            "BindTransform": {"_transformVariable": "PlayerTransform"}}})");
        Spawn(R"({"template": "AudioManager"})");
        watcher = Spawn(R"({"template": "MeleeEnemy"})").GetComponent<EnemyInvestigation>();
        Step();
        Audio().OnPlayed.Subscribe(&listener, [this](const Voice& voice) {
            played.push_back(voice.clip->Name());
            playedAt.push_back(voice.position);
        });
    }

    PlayerDetectionManager& manager = *Assets().Load<PlayerDetectionManager>("PlayerDetection");
    BoolVariable& detected = *Assets().Load<BoolVariable>("IsPlayerDetected");
    Handle<EnemyInvestigation> watcher;
    std::vector<std::string> played;
    std::vector<std::optional<Vec3>> playedAt;
};

// In plain view the meter fills until the alarm goes up; behind a wall it does not move.
TEST_F(PlayerDetectionManagerTest, AMeterFillsInViewAndRaisesTheAlarmButNotBehindCover) {
    SceneObject& wall = Spawn(R"({"layer": "Building", "position": [0, 1, 3], "components": {
        "BoxCollider": {"size": [4, 4, 0.3]}}})");
    const float glimpse = watcher->FillAmount();
    Run(1.5f);
    EXPECT_FLOAT_EQ(watcher->FillAmount(), glimpse);
    EXPECT_FALSE(detected.Value());

    wall.DestroyNow();
    Run(1);
    EXPECT_GT(watcher->FillAmount(), 0.1f);
    EXPECT_EQ(watcher->FillColor(), FillColorType::Red);
    EXPECT_TRUE(RunUntil([&] { return detected.Value(); }, 10));
    EXPECT_FLOAT_EQ(watcher->FillAmount(), 1);
    EXPECT_EQ(played.size(), 1u) << "the alarm call";
}

// Raised from elsewhere, the alarm is called by the first enemy still standing that a mission placed, else at the
// player; the enemy whose meter ran full calls it itself.
TEST_F(PlayerDetectionManagerTest, TheAlarmIsCalledByWhoeverFoundThePlayerOrAPlacedEnemyOrAtThePlayer) {
    watcher->Owner().SetPosition({0, 0, 20});
    EnemySpawnConfigSO& spawner = EnemySpawnConfigSO::Instance();
    const Handle<Enemy> gone =
        spawner.Spawn(CharacterCombatType::Melee, CharacterAssetReference("insurgent"), {}, WeaponHand::Right);
    const Handle<Enemy> placed =
        spawner.Spawn(CharacterCombatType::Melee, CharacterAssetReference("insurgent"), {}, WeaponHand::Right);
    placed->Owner().SetPosition({3, 0, -30});
    gone->Owner().DestroyNow();
    detected.SetValue(true);
    spawner.ClearSpawnedEnemies();
    Step();
    detected.SetValue(false);
    detected.SetValue(true);
    detected.SetValue(false);
    watcher->Owner().SetPosition(kZero);
    ASSERT_TRUE(RunUntil([&] { return detected.Value(); }, 10));
    EXPECT_THAT(playedAt, testing::ElementsAre(testing::Optional(IsNear({3, 0, -30})),
                                               testing::Optional(IsNear({0, 0, 6})), testing::Optional(IsNear(kZero))));
}

// A meter that lost sight holds, turns yellow and drains; nothing moves in a pause.
TEST_F(PlayerDetectionManagerTest, ALostMeterHoldsThenDrainsAndAPauseHoldsIt) {
    Run(1);
    const float seen = watcher->FillAmount();
    watcher->Owner().SetRotation(Quat(glm::radians(Vec3(0, 180, 0))));
    Run(1);
    EXPECT_EQ(watcher->FillColor(), FillColorType::Yellow);
    EXPECT_FLOAT_EQ(watcher->FillAmount(), seen);
    Time::SetScale(0);
    Run(5);
    EXPECT_FLOAT_EQ(watcher->FillAmount(), seen);
    Time::SetScale(1);
    Run(2.5f);
    EXPECT_LT(watcher->FillAmount(), seen);
}

// An enemy destroyed while its meter runs is dropped from the meters.
TEST_F(PlayerDetectionManagerTest, DestroyedEnemiesLeaveTheMeters) {
    Run(0.5f);
    EXPECT_EQ(manager.TrackedCount(), 1u);
    watcher->Owner().DestroyNow();
    Step();
    EXPECT_EQ(manager.TrackedCount(), 0u);
}

} // namespace
} // namespace varnel
