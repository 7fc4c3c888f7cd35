/*
 * Hangs a player at chosen angles from an anchor and runs single pendulum steps, checking the
 * resulting velocity, the release flag and the length of the rope. The pendulum takes the body,
 * the transform and the anchor from shared variables and its speed limits from the anchor search,
 * so the fixture fills all of these first. HangAt then sets position and velocity together before
 * a call to Swing.
 */
#include "Scripts/Player/Swing/Pendulum/CustomPendulum.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Player/Swing/Anchors/WebSwingOptimalPointCalculator.h"
#include "Tests/Scripts/Player/Swing/SwingTestCity.h"

namespace varnel {
namespace {

class CustomPendulumTest : public SwingWorldTest {
protected:
    CustomPendulumTest() {
        Assets().Load<RigidbodyVariable>("PlayerRigidbody")->SetValue(body);
        Assets().Load<TransformVariable>("PlayerTransform")->SetValue(player);
        // These two values are the floor of 10 and the cap of 30 for the horizontal speed that the
        // tests below expect.
        search.SetInitXZMag(10);
        search.SetDynamicMaxSpeed(30);
        Step(); // so that the step's time reads as a frame's
    }

    /// Puts the player `angle` degrees from straight below an anchor 20 away, on the side towards -z, facing +z.
    void HangAt(float angle, Vec3 velocity) {
        const Vec3 anchor{0, 50, 0};
        anchor_.SetValue(anchor);
        // A positive angle puts the anchor ahead, on the way down, and a negative one puts it
        // behind. At 40 degrees the player is 12.9 behind the anchor and 15.3 below it.
        player.SetPosition(anchor + AngleAxis(angle, kRight) * Vec3(0, -20, 0));
        body.SetVelocity(velocity);
    }

    SceneObject& player = Spawn(R"({"components": {"Rigidbody": {"useGravity": false}}})");
    Rigidbody& body = *player.GetComponent<Rigidbody>();
    Vector3Variable& anchor_ = *Assets().Load<Vector3Variable>("SwingIdealPoint");
    BoolVariable& release = *Assets().Load<BoolVariable>("ReleaseSwing");
    WebSwingOptimalPointCalculator& search = WebSwingOptimalPointCalculator::Instance();
    CustomPendulum& pendulum = CustomPendulum::Instance();
};

TEST_F(CustomPendulumTest, PastEightyNineDegreesTheStepOnlyAsksForRelease) {
    // AngleAxis about +x turns -y towards -z: the player hangs behind the anchor, which is ahead.
    HangAt(89, {0, 0, 5});
    pendulum.Swing();
    EXPECT_FALSE(release.Value());
    EXPECT_NE(body.Velocity(), Vec3(0, 0, 5));

    // Half a degree further the step sets the flag and returns with the velocity untouched,
    // whereas at 89 it still changed it.
    HangAt(89.5f, {0, 0, 5});
    pendulum.Swing();
    EXPECT_TRUE(release.Value());
    EXPECT_EQ(body.Velocity(), Vec3(0, 0, 5));
}

TEST_F(CustomPendulumTest, SpeedGrowsOnTheWayDownAndNeverDropsPastTheBottom) {
    HangAt(40, {0, 0, 12});
    pendulum.Swing();
    const Vec3 down = body.Velocity();
    EXPECT_GT(Length(Utility::AsXZOnlyV3(down)), 12);
    EXPECT_NEAR(Dot(down, Normalized(player.Position() - anchor_.Value())), 0, 1e-3f);

    // Past the bottom, with the anchor behind: the larger of the floor and the current speed.
    HangAt(-30, {0, 0, 12});
    pendulum.Swing();
    EXPECT_NEAR(Length(Utility::AsXZOnlyV3(body.Velocity())), 12, 1e-3f);
    // 4 is under the floor and is raised to 10, while the 12 before was above it and stayed. The
    // next case, on the way down at 40, is cut to the cap of 30.
    HangAt(-30, {0, 0, 4});
    pendulum.Swing();
    EXPECT_NEAR(Length(Utility::AsXZOnlyV3(body.Velocity())), 10, 1e-3f);
    HangAt(40, {0, 0, 40});
    pendulum.Swing();
    EXPECT_NEAR(Length(Utility::AsXZOnlyV3(body.Velocity())), 30, 1e-3f);
}

TEST_F(CustomPendulumTest, WithoutInputOrMotionTheSwingFollowsTheFacing) {
    HangAt(20, kZero);
    // A yaw of 90 degrees turns the facing from +z to +x. The rope hangs in the yz plane, so +x is
    // already square to it and keeps its direction as a tangent.
    player.SetRotation(Euler(0, 90, 0));
    pendulum.Swing();
    const Vec3 horizontal = Normalized(Utility::AsXZOnlyV3(body.Velocity()));
    EXPECT_THAT(horizontal, IsNear(Vec3(1, 0, 0), 0.01f));
}

TEST_F(CustomPendulumTest, TheRopeFreezesAfterItsDurationAndHoldsThePlayer) {
    HangAt(30, {0, 0, 10});
    // With the fixture's pendulum a single step after a reset is not enough to fix the rope
    // length. The asset loaded next fixes it on its first step.
    pendulum.ResetVariables();
    pendulum.Swing();
    EXPECT_FALSE(pendulum.FixedDistance());
    Restart(R"([{"$type": "CustomPendulum", "$name": "CustomPendulum", "_instantFixedDist": true,
        "_targetPoint": "SwingIdealPoint", "_playerRb": "PlayerRigidbody", "_playerTransform": "PlayerTransform"}])");
    SceneObject& hanging = Spawn(R"({"position": [0, 30, -5], "components": {"Rigidbody": {"useGravity": false}}})");
    Assets().Load<RigidbodyVariable>("PlayerRigidbody")->SetValue(hanging.GetComponent<Rigidbody>());
    Assets().Load<TransformVariable>("PlayerTransform")->SetValue(hanging);
    Assets().Load<Vector3Variable>("SwingIdealPoint")->SetValue({0, 50, 0});
    // The restart brings in another pendulum asset, so the instance, the player and the variables
    // are set up anew instead of going through the fixture's references.
    CustomPendulum& instant = CustomPendulum::Instance();
    instant.Swing();
    ASSERT_TRUE(instant.FixedDistance());
    EXPECT_NEAR(*instant.FixedDistance(), Length(Vec3(0, 20, 5)), 1e-3f);
    // The move puts the player 30 below the anchor, about 30.4 away, and LateUpdate has to bring
    // that back to the fixed 20.6.
    hanging.SetPosition({0, 20, -5});
    instant.LateUpdate();
    EXPECT_NEAR(Distance(hanging.Position(), {0, 50, 0}), *instant.FixedDistance(), 1e-3f);
    EXPECT_FALSE(instant.AbovePendulumPoint());
    hanging.SetPosition({0, 51, -20});
    EXPECT_TRUE(instant.AbovePendulumPoint());
}

} // namespace
} // namespace varnel
