#include "Engine/Physics/Collider.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/AI/Commands/Movement/MoveCommands.h"
#include "Scripts/Enemy/AI/Commands/PlayAnimationCommand.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/Enemy/Patrol/PatrolPoint.h"
#include "Scripts/Enemy/Patrol/PatrolingManager.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// Two brawlers on a square ring of four corners, 6 m apart, on open ground.
constexpr std::string_view kRing = R"({"name": "Ring",
  "components": {"PatrolingArea": {"_points": ["./P0", "./P1", "./P2", "./P3"]},
    "PatrolingManager": {"_patrolingArea": ".", "nextMoveTimeRange": [1, 2], "_units": [
      {"Unit": "./A", "index": 0, "nextMoveTime": 0.5}, {"Unit": "./B", "index": 2, "nextMoveTime": 0.5}]}},
  "children": [
    {"name": "P0", "position": [0, 0, 6], "components": {"PatrolPoint": {}}},
    {"name": "P1", "position": [6, 0, 0], "components": {"PatrolPoint": {}}},
    {"name": "P2", "position": [0, 0, -6], "components": {"PatrolPoint": {}}},
    {"name": "P3", "position": [-6, 0, 0], "components": {"PatrolPoint": {}}},
    {"name": "A", "template": "MeleeEnemy", "position": [0, 0, 6]},
    {"name": "B", "template": "MeleeEnemy", "position": [0, 0, -6]}]})";

class PatrolTest : public WorldTest {
protected:
    PatrolTest() {
        SceneObject& ground = Scenes().Create("Ground");
        ground.SetLayer(Layer::Named("Ground"));
        ground.SetLocalTransform({{0, -1, 0}, kIdentity, {60, 2, 60}});
        ground.AddComponent<BoxCollider>();
        ring = Spawn(kRing);
        area = ring->GetComponent<PatrolingArea>();
        manager = ring->GetComponent<PatrolingManager>();
        Step();
    }

    [[nodiscard]] int OccupiedCount() const {
        return static_cast<int>(
            std::ranges::count_if(area->Points(), [](const auto& point) { return point->Occupied(); }));
    }

    [[nodiscard]] Handle<Enemy> Unit(std::string_view name) const { return ring->Find(name)->GetComponent<Enemy>(); }

    Handle<SceneObject> ring;
    Handle<PatrolingArea> area;
    Handle<PatrolingManager> manager;
};

// The units go round, each on its own point, and reach the corners they were sent to.
TEST_F(PatrolTest, UnitsWalkTheRingNeverSharingAPoint) {
    std::set<int> visitedByA;
    for (int frame = 0; frame < 40 * framesPerSecond; ++frame) {
        Step();
        const auto& units = manager->Units();
        ASSERT_NE(units[0].index, units[1].index);
        ASSERT_EQ(OccupiedCount(), 2);
        visitedByA.insert(units[0].index);
    }
    EXPECT_EQ(visitedByA.size(), 4u);
    const Vec3 held = area->PointAt(manager->Units()[0].index)->Position();
    EXPECT_TRUE(RunUntil([&] { return Distance(Unit("A")->Owner().Position(), held) < 0.5f; }, 10));
}

// A dead unit gives its point back and takes no more, and the other walks on through it.
TEST_F(PatrolTest, ADeadUnitFreesItsPointAndStops) {
    Run(3);
    Unit("A")->KillWithoutAnimation();
    const int lastIndex = manager->Units()[0].index;
    Step();
    EXPECT_FALSE(area->PointAt(lastIndex)->Occupied());
    EXPECT_EQ(OccupiedCount(), 1);
    std::set<int> visitedByB;
    for (int frame = 0; frame < 30 * framesPerSecond; ++frame) {
        Step();
        visitedByB.insert(manager->Units()[1].index);
    }
    EXPECT_EQ(manager->Units()[0].index, lastIndex);
    EXPECT_EQ(visitedByB.size(), 4u);
}

// Once turned, the unit sets off at once: the walk's animation starts it and does not hold it back.
TEST_F(PatrolTest, TheWalkFollowsTheTurnWithoutWaitingForTheAnimation) {
    const Handle<AIController> unit = Unit("A")->GetComponent<AIController>();
    ASSERT_TRUE(RunUntil([&] { return manager->Units()[0].nextMoveTime < 0; }, 3));
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<PlayAnimationCommand*>(unit->CurrentCommand().get()); }, 1));
    EXPECT_TRUE(RunUntil([&] { return dynamic_cast<MoveToPositionCommand*>(unit->CurrentCommand().get()); }, 0.1f));
}

// A queue that forgets the walk does not leave the unit standing for good.
TEST_F(PatrolTest, ADroppedMoveIsScheduledAgain) {
    ASSERT_TRUE(RunUntil([&] { return manager->Units()[0].nextMoveTime < 0; }, 3));
    Unit("A")->GetComponent<AIController>()->ForceStopAndClearCommands();
    EXPECT_TRUE(RunUntil([&] { return manager->Units()[0].nextMoveTime > 0; }, 1));
}

// An enemy that holds a point of its own ring frees it at death, and its later removal leaves the next holder's.
TEST_F(PatrolTest, AnEnemyReleasesItsOwnPointOnce) {
    const std::string area = R"({"name": "Solo", "components": {"PatrolingArea": {"_points": ["./Q0", "./Q1"]}},
      "children": [{"name": "Q0", "position": [10, 0, 10], "components": {"PatrolPoint": {}}},
                   {"name": "Q1", "position": [14, 0, 10], "components": {"PatrolPoint": {}}},
                   {"name": "First", "template": "MeleeEnemy", "position": [10, 0, 10],
                    "components": {"Enemy": {"_area": "..", "_pointIndex": 0}}},
                   {"name": "Second", "template": "MeleeEnemy", "position": [14, 0, 10],
                    "components": {"Enemy": {"_area": "..", "_pointIndex": 1}}}]})";
    SceneObject& solo = Spawn(area);
    Step();
    const Handle<PatrolingArea> ring = solo.GetComponent<PatrolingArea>();
    const Handle<Enemy> first = solo.Find("First")->GetComponent<Enemy>();
    const Handle<Enemy> second = solo.Find("Second")->GetComponent<Enemy>();
    ASSERT_TRUE(ring->PointAt(0)->Occupied());
    first->KillWithoutAnimation();
    EXPECT_FALSE(ring->PointAt(0)->Occupied());
    EXPECT_FALSE(first->TakePatrolPoint(1));
    ASSERT_TRUE(second->TakePatrolPoint(0));
    first->Owner().DestroyNow();
    Step();
    EXPECT_TRUE(ring->PointAt(0)->Occupied());
    EXPECT_FALSE(ring->PointAt(1)->Occupied());
}

// A guard placed by a free point of a recruiting ring joins it there, and one authored onto a ring sets off for
// its own point even though joining the formation gave it a slot round the player.
TEST_F(PatrolTest, PlacedGuardsTakeTheirPointsOnTheRing) {
    Spawn(R"({"components": {"BindTransform": {"_transformVariable": "PlayerTransform"}}})");
    SceneObject& yard = Spawn(R"({"name": "Yard", "components": {
      "PatrolingArea": {"_points": ["./Q0", "./Q1"]},
      "PatrolingManager": {"_patrolingArea": ".", "_recruitRadius": 1.5, "_enemyManager": "StreetEnemies"}},
      "children": [{"name": "Q0", "position": [20, 0, 10], "components": {"PatrolPoint": {}}},
                   {"name": "Q1", "position": [24, 0, 10], "components": {"PatrolPoint": {}}}]})");
    SceneObject& guard = Spawn(R"({"template": "MeleeEnemy", "position": [24.5, 0, 10]})");
    const Handle<Enemy> walker = Spawn(R"({"template": "MeleeEnemy", "position": [10, 0, 14]})").GetComponent<Enemy>();
    walker->SetArea(yard.GetComponent<PatrolingArea>());
    Step(2);
    const auto& units = yard.GetComponent<PatrolingManager>()->Units();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].Unit->Owner().Id(), guard.Id());
    EXPECT_EQ(units[0].index, 1);
    EXPECT_THAT(walker->PointPosition(), IsNear({20, 0, 10}));
}

} // namespace
} // namespace varnel
