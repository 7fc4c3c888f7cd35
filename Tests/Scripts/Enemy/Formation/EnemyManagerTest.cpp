/*
 * Four units share one formation asset with the test, which reads back the slots they are given
 * round the player. The tests cover the spacing as the number of units changes, when the slots
 * move with the player, and a repeated registration.
 */
#include "Scripts/Enemy/Formation/EnemyManager.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// Four units round a player facing north (+z), on the shipped formation of radius 4.
class EnemyManagerTest : public WorldTest {
protected:
    EnemyManagerTest() {
        manager = Assets().Load<EnemyManager>("StreetEnemies");
        player =
            Spawn(R"({"name": "Player", "components": {"BindTransform": {"_transformVariable": "PlayerTransform"}}})");
        // Units name the same asset that the test loaded, and so join its formation without a call
        // to AddUnit here.
        for (int i = 0; i < 4; ++i)
            units.push_back(Spawn(R"({"components": {"Enemy": {"_enemyFormationManager": "StreetEnemies"}}})")
                                .GetComponent<Enemy>());
        Step();
    }

    // Slots come in spawn order, which the expected lists rely on.
    [[nodiscard]] std::vector<Vec3> Slots() const {
        std::vector<Vec3> slots;
        slots.reserve(units.size());
        for (const Handle<Enemy>& unit : units)
            slots.push_back(unit->PointPosition());
        return slots;
    }

    Handle<EnemyManager> manager;
    Handle<SceneObject> player;
    std::vector<Handle<Enemy>> units;
};

TEST_F(EnemyManagerTest, UnitsStandRoundThePlayerClockwiseFromItsHeading) {
    EXPECT_THAT(Slots(),
                testing::ElementsAre(IsNear({0, 0, 4}), IsNear({4, 0, 0}), IsNear({0, 0, -4}), IsNear({-4, 0, 0})));
    EXPECT_FALSE(units[0]->AcknowledgedMoveFormation());
    units[3]->Owner().DestroyNow();
    Step();
    // The handle of the destroyed unit is dropped before Slots() would use it. Three units stand
    // 120 degrees apart: 4 * sin 120 is about 3.46, the value of side, and 4 * cos 120 is -2.
    units.pop_back();
    const float side = 4 * std::sqrt(0.75f);
    EXPECT_THAT(Slots(), testing::ElementsAre(IsNear({0, 0, 4}), IsNear({side, 0, -2}), IsNear({-side, 0, -2})));
}

// The slots follow a detected player once it has moved a metre, and a hidden one not at all.
TEST_F(EnemyManagerTest, SlotsFollowTheDetectedPlayerAfterAMetre) {
    const Handle<BoolVariable> detected = Assets().Load<BoolVariable>("IsPlayerDetected");
    struct Case {
        bool isDetected;
        float moveTo;
        float slotZ;
    };
    // The rows build on one another. The slots stay laid out round z = 0 through the first two, so
    // the last, at exactly 1 m, is just far enough and puts the front slot at 1 + 4 = 5.
    for (const Case c : {Case{true, 0.9f, 4}, Case{false, 5, 4}, Case{true, 1, 5}}) {
        detected->SetValue(c.isDetected);
        player->SetPosition({0, 0, c.moveTo});
        manager->OnUpdate();
        EXPECT_NEAR(units[0]->PointPosition().z, c.slotZ, 0.001f) << c.moveTo;
    }
}

TEST_F(EnemyManagerTest, AUnitAddedTwiceStaysOnce) {
    // The unit already joined when it was spawned, so this call is the duplicate; both the
    // manager's count and the shared list of transforms must stay at four.
    manager->AddUnit(*units[0]);
    EXPECT_EQ(manager->UnitCount(), 4u);
    EXPECT_TRUE(log.Contains("Already contains unit"));
    EXPECT_EQ(Assets().Load<ScriptableListTransform>("EnemiesInCombat")->Count(), 4u);
}

} // namespace
} // namespace varnel
