/*
 * Counts the heap allocations made by the repeated parts of a swing and expects none. Each part is
 * a callable that AllocationsOf runs twice, counting only the second run. The parts depend on each
 * other: a search has to succeed before the pendulum gets its radius, and the web has to be shot
 * before there is a line to draw.
 */
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/LineRenderer.h"
#include "Scripts/Player/Swing/Anchors/WebSwingOptimalPointCalculator.h"
#include "Scripts/Player/Swing/Pendulum/CustomPendulum.h"
#include "Scripts/Player/Web/WebShooter.h"
#include "Scripts/Player/Web/WebShooterRope.h"
#include "Tests/Scripts/Player/Swing/SwingTestCity.h"
#include "Tools/Bench/AllocationTally.h"

namespace varnel {
namespace {

/// A falling player between two buildings with a web launcher on the hand: the physics step's work of a swing, the
/// anchor search, the pendulum and the line, run once to settle and then counted.
class SwingAllocationTest : public SwingWorldTest {
protected:
    SwingAllocationTest() {
        Assets().Load<RigidbodyVariable>("PlayerRigidbody")->SetValue(body);
        Assets().Load<TransformVariable>("PlayerTransform")->SetValue(player);
        SpawnBuilding({-30, 0, 25}, 80, {20, 30});
        SpawnBuilding({30, 0, 25}, 80, {20, 30});
        Step();
    }

    /// How many allocations `work` makes the second time it runs, after a first run has made what it keeps.
    static int AllocationsOf(const std::function<void()>& work) {
        // Buffers that grow on first use and are then kept are paid for here, outside the count.
        // Work that allocates anew on each run still shows up in the second.
        work();
        const AllocationTally tally;
        work();
        return tally.Count();
    }

    // The order of these members matters, as the body is taken from the player and both are used
    // in the constructor, after all of them are initialised.
    SceneObject& player = Spawn(R"({"position": [0, 40, 0], "components": {"Rigidbody": {"useGravity": false}}})");
    Rigidbody& body = *player.GetComponent<Rigidbody>();
    WebSwingOptimalPointCalculator& search = WebSwingOptimalPointCalculator::Instance();
    SceneObject& launcher = Spawn(R"({"name": "Launcher", "position": [0, 41, 0], "components": {
        "LineRenderer": {}, "WebShooter": {"_lineRenderer": "."},
        "WebShooterRope": {"grapplingGun": ".", "quality": 24, "damper": 14, "strength": 800, "velocity": 15,
                           "waveCount": 3, "waveHeight": 1, "affectCurve": [[0, 0], [0.5, 1], [1, 0]]}}})");
};

TEST_F(SwingAllocationTest, TheSwingsPhysicsStepAllocatesNothing) {
    // A search changes the velocity and the flag, so each run puts them back, along with the
    // position. Otherwise the counted run would start from a different state than the first.
    const auto searchWhileFalling = [&] {
        player.SetPosition({0, 40, 0});
        body.SetVelocity({0, -5, 20});
        search.StartSwing()->SetValue(false);
        search.Find();
    };
    const auto searchWithNoBuildingNear = [&] {
        player.SetPosition({0, 40, -500});
        body.SetVelocity({0, -5, 20});
        search.Find();
    };
    searchWhileFalling();
    // Without a search that succeeds, a count of zero could just mean that the work ended early.
    ASSERT_TRUE(search.StartSwing()->Value());
    CustomPendulum& pendulum = CustomPendulum::Instance();
    pendulum.SetInitialRadius();
    const auto pendulumStep = [&] { pendulum.Swing(); };
    launcher.GetComponent<WebShooter>()->StartGrappling({-20, 80, 25});
    // The step gives the line its points, and the check after it makes sure that there is a rope
    // to draw when the drawing is counted.
    Step();
    ASSERT_GT(launcher.GetComponent<LineRenderer>()->PositionCount(), 0);
    WebShooterRope& rope = *launcher.GetComponent<WebShooterRope>();
    const auto drawTheLine = [&] { rope.DrawRope(); };

    // From here on this name means the count and hides the fixture's member. The callables above
    // were written before it and still use the member.
    const int search = AllocationsOf(searchWhileFalling);
    const int noBuilding = AllocationsOf(searchWithNoBuildingNear);
    const int swing = AllocationsOf(pendulumStep);
    const int line = AllocationsOf(drawTheLine);
    // The counts are printed on passing runs too, so one line shows which part allocates and how
    // much.
    std::cout << fmt::format("allocations: search {}, search with no building {}, pendulum {}, line {}\n", search,
                             noBuilding, swing, line);
    EXPECT_EQ(search, 0);
    EXPECT_EQ(noBuilding, 0);
    EXPECT_EQ(swing, 0);
    EXPECT_EQ(line, 0);
}

} // namespace
} // namespace varnel
