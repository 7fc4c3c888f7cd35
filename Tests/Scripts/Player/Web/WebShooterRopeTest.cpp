/*
 * Checks the spring behind the rope's ripple by numbers, then the rope itself frame by frame. The
 * launcher holds the line, the shooter and the rope; starting and stopping the shooter is what
 * makes the line appear, fly out and vanish on the following step.
 */
#include "Scripts/Player/Web/WebShooterRope.h"

#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

TEST(SpringTest, TheNewVelocityMovesTheValue) {
    // From rest the pull is 10 * (1 - 0), so 0.1 s gives a velocity of 1 and a value of 1 * 0.1 =
    // 0.1. Moving by the old velocity would leave the value at 0.
    Spring spring{.strength = 10, .damper = 1, .target = 1};
    spring.Update(0.1f);
    EXPECT_FLOAT_EQ(spring.velocity, 1);
    EXPECT_FLOAT_EQ(spring.value, 0.1f);
    spring.Reset();
    EXPECT_EQ(spring.Value(), 0);
    EXPECT_EQ(spring.velocity, 0);
}

class WebShooterRopeTest : public WorldTest {
protected:
    SceneObject& launcher = Spawn(R"({"name": "Launcher", "position": [0, 1, 0], "components": {
        "LineRenderer": {}, "WebShooter": {"_lineRenderer": "."},
        "WebShooterRope": {"grapplingGun": ".", "quality": 8, "damper": 14, "strength": 800, "velocity": 15,
                           "waveCount": 3, "waveHeight": 1, "affectCurve": [[0, 0], [0.5, 1], [1, 0]]}}})");
    WebShooter& shooter = *launcher.GetComponent<WebShooter>();
    LineRenderer& line = *launcher.GetComponent<LineRenderer>();
};

TEST_F(WebShooterRopeTest, ALineFliesOutRipplesAndSettlesOnItsPoint) {
    Step();
    EXPECT_EQ(line.PositionCount(), 0);
    const Vec3 attach{0, 41, 30};
    shooter.StartGrappling(attach);
    Step();
    // Quality 8 means eight segments and so nine points: 0 is the launcher, 4 the middle and 8 the
    // tip.
    ASSERT_EQ(line.PositionCount(), 9);
    EXPECT_THAT(line.GetPosition(0), IsNear(Vec3(0, 1, 0)));
    EXPECT_LT(Distance(line.GetPosition(8), attach), Distance(Vec3(0, 1, 0), attach));

    float largestWave = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        const Vec3 middle = line.GetPosition(4);
        // A straight line has its middle point halfway between its ends, so this distance is the
        // ripple alone.
        largestWave = std::max(largestWave, Distance(middle, (line.GetPosition(0) + line.GetPosition(8)) / 2.0f));
    }
    EXPECT_GT(largestWave, 0.05f);
    EXPECT_THAT(line.GetPosition(8), IsNear(attach, 0.01f));
    EXPECT_THAT(line.GetPosition(4), IsNear((Vec3(0, 1, 0) + attach) / 2.0f, 0.05f));

    shooter.StopGrappling();
    Step();
    EXPECT_EQ(line.PositionCount(), 0);
    EXPECT_THAT(shooter.AttachPoint(), IsNear(attach));
}

} // namespace
} // namespace varnel
