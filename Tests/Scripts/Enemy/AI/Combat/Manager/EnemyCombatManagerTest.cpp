/*
 * Covers the registry of fighting enemies and the detector that times how long one stays close to
 * the player. The registry tests spawn enemies that register themselves, then switch the detection
 * flag and destroy them. The detector is not part of the world, so its tests step the world and
 * call it by hand, frame by frame.
 */
#include "Scripts/Enemy/AI/Combat/Manager/EnemyCombatManager.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Enemy/AI/Combat/Manager/CombatRegistration.h"
#include "Scripts/Enemy/AI/Combat/Manager/EnemyProximityDetector.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class EnemyCombatManagerTest : public WorldTest {
protected:
    // Loads the flag and the manager, then steps once so that the manager's instance is there when
    // a test begins.
    EnemyCombatManagerTest() {
        detected = Assets().Load<BoolVariable>("IsPlayerDetected");
        manager = Assets().Load<EnemyCombatManager>("EnemyCombat");
        Step();
    }

    // Needs a living manager instance, which the test asserts before its first use.
    [[nodiscard]] SceneObject& Host() const { return EnemyCombatManager::Instance()->Owner(); }

    Handle<BoolVariable> detected;
    Handle<EnemyCombatManager> manager;
};

// The host follows the flag; enemies register while it is off and leave the registry when destroyed, either way.
TEST_F(EnemyCombatManagerTest, RegistersWhateverTheFlagAndForgetsTheDestroyed) {
    ASSERT_TRUE(EnemyCombatManager::Instance());
    EXPECT_FALSE(Host().IsActiveSelf());
    SceneObject& first = Spawn(R"({"components": {"CombatRegistration": {"idealRange": 3}}})");
    SceneObject& second = Spawn(R"({"components": {"CombatRegistration": {}}})");
    Step(2);
    ASSERT_EQ(manager->Count(), 2u);
    EXPECT_FLOAT_EQ(manager->Find(first.Id())->attackData.idealAttackRange, 3);
    EXPECT_FLOAT_EQ(manager->Find(first.Id())->lastAttackTime, -999);

    // Registering a known enemy again keeps its entry: the ideal range stays 3 and does not become
    // 9.
    manager->RegisterEnemy(Handle<SceneObject>::FromId(first.Id()), {9, 9, 9});
    EXPECT_FLOAT_EQ(manager->Find(first.Id())->attackData.idealAttackRange, 3);

    detected->SetValue(true);
    EXPECT_TRUE(Host().IsActiveSelf());
    // One enemy is destroyed with the flag on and the other with it off, so the final count of 0
    // covers both cases.
    first.DestroyNow();
    detected->SetValue(false);
    EXPECT_FALSE(Host().IsActiveSelf());
    second.DestroyNow();
    EXPECT_EQ(manager->Count(), 0u);
}

class EnemyProximityDetectorTest : public WorldTest {
protected:
    // The detector is a plain member, so the player variable and the layer mask are filled in here
    // instead of from JSON.
    EnemyProximityDetectorTest() {
        player = &Spawn(R"({"name": "Player"})");
        Assets().Load<TransformVariable>("PlayerTransform")->SetValue(Handle<SceneObject>::FromId(player->Id()));
        detector._playerTransformVar = Assets().Load<TransformVariable>("PlayerTransform");
        detector.enemyLayerMask = LayerMask::Of(Layer::Named("Enemy"));
    }

    // The layer matches the detector's mask and the collider gives the physics world something to
    // find.
    SceneObject& Enemy(const char* name, Vec3 at) {
        SceneObject& enemy = Scenes().Create(name);
        enemy.SetLayer(Layer::Named("Enemy"));
        enemy.SetPosition(at);
        enemy.AddComponent<SphereCollider>();
        return enemy;
    }

    // Steps before each check, with one check a frame, so the detector sees current positions and
    // counts each frame's time once.
    void Tick(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            detector.CheckProximityEnemies();
        }
    }

    SceneObject* player = nullptr;
    std::vector<SceneObject*> others;
    EnemyProximityDetector detector;
};

// Keeps timing the enemy it found while that stays near, switches to another from zero when it leaves, and reports
// every frame once the time is reached.
TEST_F(EnemyProximityDetectorTest, TimesOneEnemyAtATime) {
    SceneObject& near = Enemy("Near", {2, 0, 0});
    Tick(1);
    ASSERT_TRUE(detector.CurrentCloseEnemy());
    // Remembers which enemy was found, as that one has to be moved away later whichever it is.
    const ObjectId first = detector.CurrentCloseEnemy().Id();
    others.push_back(&Enemy("Other", {-3, 0, 0}));
    // 2.5 s passes the 2 s limit with about half a second to spare, enough frames for more than
    // one report.
    Tick(static_cast<int>(2.5f * framesPerSecond));
    EXPECT_EQ(detector.CurrentCloseEnemy().Id(), first);
    EXPECT_GE(detector.CurrentProximityTime(), 2);
    EXPECT_GT(log.Count("has been close for 2 seconds"), 1);

    (first == near.Id() ? near : *others.back()).SetPosition({40, 0, 0});
    Tick(1);
    ASSERT_TRUE(detector.CurrentCloseEnemy());
    EXPECT_NE(detector.CurrentCloseEnemy().Id(), first);
    // One tick after the switch the time is near zero, so the new enemy has not inherited the 2.5
    // s of the old one.
    EXPECT_LT(detector.CurrentProximityTime(), 0.1f);
    // Another enemy takes over in the same check, so the player is never without a close one and
    // no departure is logged.
    EXPECT_EQ(log.Count("is no longer in proximity"), 0);
}

} // namespace
} // namespace varnel
