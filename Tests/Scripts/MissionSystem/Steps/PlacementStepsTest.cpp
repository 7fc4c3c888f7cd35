/*
 * Drives the step that places the player at a goal, first with nothing to grab there and then with
 * two rails near it. The fixture gives the step the goal (5, 0, 5) and a heading of 90 degrees,
 * and the tests start it by hand, without a mission. What the step decided is read from the log,
 * the player's pose and the shared grapple detector.
 */
#include "Scripts/MissionSystem/Steps/PlacementSteps.h"

#include "Scripts/Player/Traversal/GrapplePointDetectorSO.h"
#include "Tests/Scripts/Player/Traversal/TraversalWorldTest.h"

namespace varnel {
namespace {

class SetPlayerPositionTest : public TraversalWorldTest {
protected:
    SetPlayerPositionTest() {
        step.Location = kGoal;
        step.HorizontalAngle = 90;
    }

    void SpawnRail(Vec3 at) {
        Spawn(fmt::format(R"({{"name": "Rail", "layer": "GrapplePoint", "position": [{}, {}, {}], "components": {{
            "BoxCollider": {{"size": [8, 0.4, 0.4], "isTrigger": true}},
            "GrapplePoint": {{"_boxCollider": ".", "_axisDirection": "X"}}}}}})",
                          at.x, at.y, at.z));
    }

    // The predicate updates the step before asking whether it is complete, since the test holds
    // the step itself and passes it to no runner.
    bool RunStep(float seconds) {
        return RunUntil(
            [&] {
                step.UpdateStep();
                return step.IsStepComplete();
            },
            seconds);
    }

    static constexpr Vec3 kGoal{5, 0, 5};
    SetPlayerPositionMissionStep step;
};

TEST_F(SetPlayerPositionTest, DirectionIsTenMetresAlongTheHeading) {
    EXPECT_THAT(step.Direction(), IsNear(Vec3(10, 0, 0)));
    // Pitching keeps the length at 10 and moves part of it into y; the sign of y is left open.
    step.VerticalAngle = 30;
    EXPECT_NEAR(Length(step.Direction()), 10, 1e-4f);
    EXPECT_NE(step.Direction().y, 0);
}

TEST_F(SetPlayerPositionTest, WithoutAGrapplePointThePlayerStandsAtTheGoalFacingTheHeading) {
    step.StartStep();
    EXPECT_TRUE(log.Contains("No grapple point found"));
    EXPECT_THAT(player.Position(), IsNear(kGoal));
    EXPECT_THAT(player.Forward(), IsNear(Vec3(1, 0, 0)));
    EXPECT_TRUE(RunStep(3));
    EXPECT_FALSE(log.Contains("did not reach the grapple point"));
}

TEST_F(SetPlayerPositionTest, OnTwoGrapplePointsThePlayerDashesOntoTheNearest) {
    // Cleared first, so that the true read after StartStep must come from the step.
    Assets().Load<BoolVariable>("StartGrapplePointDash")->SetValue(false);
    // The rails' centres lie 0.3 and 0.8 from the goal, so the first must win: the attach point
    // expected below has the goal's own z of 5, not 5.8.
    SpawnRail(kGoal + Vec3(0, 0.3f, 0));
    SpawnRail(kGoal + Vec3(0, 0, 0.8f));
    Step();
    step.StartStep();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Multiple grapple points found"));
    EXPECT_FALSE(log.Contains("No grapple point found"));
    EXPECT_TRUE(Assets().Load<BoolVariable>("StartGrapplePointDash")->Value());
    const GrapplePointDetectorSO& detector = *GrapplePointDetectorSO::Instance();
    EXPECT_THAT(detector.AttachPoint(), IsNear(kGoal + Vec3(0, detector.GrapplePointHeightOffset(), 0)));
    // No player graph here moves the player onto the rail: the step gives up once its time is out.
    EXPECT_TRUE(RunStep(SetPlayerPositionMissionStep::kLongestTurn + 1));
    EXPECT_TRUE(log.Contains("Player is in no state, expected GrapplePointMovementState"));
}

} // namespace
} // namespace varnel
