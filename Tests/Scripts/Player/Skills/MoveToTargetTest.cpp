/*
 * Steps a MoveToTarget by hand with chosen frame times, so each position the source must reach
 * follows from the 2 s duration alone.
 */
#include "Scripts/Player/Skills/MoveToTarget.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using MoveToTargetTest = WorldTest;

TEST_F(MoveToTargetTest, TheSourceClosesOnAMovingTargetInTheSetTimeAndStopsOnIt) {
    SceneObject& source = Spawn("{}");
    SceneObject& target = Spawn(R"({"position": [10, 0, 0]})");
    MoveToTarget move;
    move._lerpingDuration = 2;
    move.Setup(source, target, true);
    move.Start();
    move.Update(1);
    EXPECT_THAT(source.Position(), IsNear(Vec3(5, 0, 0)));
    // The path is blended from where the source started, not from where it is now: 1.5 s of 2 is
    // 0.75, and 0.75 of (10, 0, 4) is (7.5, 0, 3).
    target.SetPosition({10, 0, 4});
    move.Update(0.5f);
    EXPECT_THAT(source.Position(), IsNear(Vec3(7.5f, 0, 3)));
    move.Update(0.6f);
    EXPECT_THAT(source.Position(), IsNear(target.Position()));
    EXPECT_FALSE(move.IsMoving());

    // Gone before the end, the target leaves the source where it is.
    move.Start();
    target.DestroyNow();
    move.Update(0.5f);
    EXPECT_FALSE(move.IsMoving());
    EXPECT_THAT(source.Position(), IsNear(Vec3(10, 0, 4)));
}

} // namespace
} // namespace varnel
