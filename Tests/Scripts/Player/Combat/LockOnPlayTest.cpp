#include "Tests/Scripts/Enemy/FightPlay.h"

namespace varnel {
namespace {

class LockOnPlayTest : public FightPlay {};

// No mission runs: the hero walks up to the avenue's patrol, is seen, and the raider who fights the hero is locked
// on and beaten by the attack key.
TEST_F(LockOnPlayTest, APatrolThatFindsTheHeroIsLockedOnAndBeatenWithNoMissionRunning) {
    const Handle<TransformVariable> locked = Assets().Load<TransformVariable>("CurrentEnemyTarget");
    const auto isFighting = [&] { return IsPlayerDetected() && locked->Value(); };
    ASSERT_TRUE(WaitFor(20, [&] {
        const std::vector<Handle<Enemy>> near = LivingEnemiesNear(Player()->Position(), 60);
        // Into the view of the nearest raider, a few metres ahead of it.
        if (!near.empty())
            SteerTo(near.front()->Owner().Position() + near.front()->Owner().Forward() * 3.0f);
        return isFighting();
    }));
    EXPECT_EQ(Step(), "");
    const Handle<Enemy> raider = locked->ComponentOf<Enemy>();
    ASSERT_TRUE(raider);
    EXPECT_TRUE(WaitFor(10, [&] {
        SteerTo(raider->Owner().Position(), 1.2f);
        Press("k");
        return raider->IsDead();
    }));
}

} // namespace
} // namespace varnel
