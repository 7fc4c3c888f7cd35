#include "Engine/Animation/Animator.h"
#include "Scripts/Enemy/Formation/AgentLinkMover.h"
#include "Scripts/Enemy/Stealth/EnemyInvestigation.h"
#include "Tests/Scripts/Enemy/FightPlay.h"

namespace varnel {
namespace {

/// The low building off the avenue whose pavement and roof the two guards walk.
constexpr Vec3 kYard{85, 0, 125};
constexpr float kYardRadius = 60;
/// The ring's points, in its order: the gate and the corner on the pavement, then the roof's two ends.
constexpr std::array<Vec3, 4> kRing{Vec3{78.5f, 0.15f, 100}, Vec3{78.5f, 0.15f, 150}, Vec3{92, 17.5f, 150},
                                    Vec3{92, 17.5f, 100}};
/// North of the ladder on the pavement, out of sight of the roof and behind a guard who comes down it.
constexpr Vec3 kHidingPlace{77.5f, 0.15f, 141};
constexpr float kRoofHeight = 17;

class StealthYardPlayTest : public FightPlay {
protected:
    StealthYardPlayTest() {
        EXPECT_TRUE(StartFight("StealthYard"));
        watch = [this] { wasSeen = wasSeen || IsPlayerDetected(); };
    }

    [[nodiscard]] static std::vector<Handle<Enemy>> Guards() { return LivingEnemiesNear(kYard, kYardRadius); }
    [[nodiscard]] static Handle<Enemy> GuardOnThePavement() {
        for (const Handle<Enemy>& guard : Guards())
            if (guard->Owner().Position().y < 1)
                return guard;
        return nullptr;
    }

    /// Creeps up behind the guard as it stands or walks on, and presses the attack key within reach; true once it
    /// lies dead.
    bool TakeDown(const Handle<Enemy>& guard) {
        constexpr float kBehind = 1.6f;
        const bool close = Reach(
            [&] { return guard ? guard->Owner().Position() - guard->Owner().Forward() * kBehind : Vec3(); }, 30, 0.6f);
        if (!close || !guard)
            return false;
        Press("k");
        return WaitFor(8, [&] { return !guard || guard->IsDead(); });
    }

    bool wasSeen = false;
};

TEST_F(StealthYardPlayTest, BothGuardsTakenDownUnseenClearTheYard) {
    const Handle<Enemy> first = GuardOnThePavement();
    ASSERT_TRUE(first);
    ASSERT_TRUE(TakeDown(first)) << "the guard at the gate is not taken down";
    EXPECT_EQ(Guards().size(), 1u);
    // Once its death has played out the victim stays lying, however long the player looks.
    const Handle<SceneObject> head = first->GetComponent<Animator>()->GetBone(HumanBone::Head);
    ASSERT_TRUE(head);
    constexpr float kLying = 0.5f;
    Wait(2);
    float highest = 0;
    for (int second = 0; second < 4; ++second) {
        Wait(1);
        highest = std::max(highest, head->Position().y - first->Owner().Position().y);
    }
    EXPECT_LT(highest, kLying) << "the taken-down guard stands up again";

    // The other comes down the ladder in its round and walks off south past the hiding place.
    ASSERT_TRUE(Reach([] { return kHidingPlace; }, 20));
    Handle<Enemy> second;
    ASSERT_TRUE(WaitFor(60, [&] {
        second = GuardOnThePavement();
        return second && second->Owner().Position().z < kHidingPlace.z - 18;
    }));
    ASSERT_TRUE(TakeDown(second)) << "the guard from the roof is not taken down";
    EXPECT_FALSE(wasSeen);
    EXPECT_TRUE(WaitFor(10, [&] { return MissionCompleted(); }));
    EXPECT_EQ(ErrorsSinceStart(), 0);
}

TEST_F(StealthYardPlayTest, WalkingIntoViewFillsTheMeterAndRaisesTheAlarm) {
    const Handle<Enemy> guard = GuardOnThePavement();
    ASSERT_TRUE(guard);
    const Handle<EnemyInvestigation> meter = guard->GetComponent<EnemyInvestigation>();
    ASSERT_TRUE(meter);
    float fullest = 0;
    watch = [&] { fullest = std::max(fullest, meter->FillAmount()); };
    // Round the guard at arm's length and stand before it, in plain view.
    const Vec3 gate = guard->Owner().Position();
    ASSERT_TRUE(Reach([&] { return gate + Vec3(-4, 0, 0); }, 10));
    Reach([&] { return gate + Vec3(0, 0, 6); }, 4);
    EXPECT_TRUE(WaitFor(6, [] { return IsPlayerDetected(); }))
        << "a guard who sees the player does not raise the alarm";
    EXPECT_GT(fullest, 0.5f);
    EXPECT_EQ(Step(), "CombatMissionStep");
    EXPECT_EQ(ErrorsSinceStart(), 0);
}

TEST_F(StealthYardPlayTest, TheGuardsWalkTheirRingOverTheRoofByItsLadder) {
    std::map<ObjectId, std::set<std::size_t>> visited;
    bool crossed = false;
    bool onTheRoof = false;
    watch = [&] {
        for (const Handle<Enemy>& guard : Guards()) {
            const Vec3 at = guard->Owner().Position();
            for (std::size_t point = 0; point < kRing.size(); ++point)
                if (Distance(at, kRing[point]) < 1)
                    visited[guard.Id()].insert(point);
            crossed = crossed || guard->GetComponent<AgentLinkMover>()->IsCrossing();
            onTheRoof = onTheRoof || (crossed && at.y > kRoofHeight);
        }
    };
    for (int second = 0; second < 60; ++second)
        Wait(1);
    ASSERT_EQ(visited.size(), 2u);
    for (const auto& [guard, points] : visited)
        EXPECT_GE(points.size(), 3u) << "a guard stands still";
    EXPECT_TRUE(crossed) << "nobody takes the ladder";
    EXPECT_TRUE(onTheRoof) << "the ladder leads nowhere";
    EXPECT_FALSE(IsPlayerDetected());
    EXPECT_EQ(ErrorsSinceStart(), 0);
}

} // namespace
} // namespace varnel
