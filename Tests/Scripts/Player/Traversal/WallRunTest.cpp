#include "Scripts/Player/Traversal/WallRun.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Scripts/Player/Traversal/WallDetection.h"
#include "Tests/Scripts/Player/Traversal/TraversalWorldTest.h"

namespace varnel {
namespace {

class WallRunTest : public TraversalWorldTest {
protected:
    WallRunTest() { Place({0, 0, 0}); }

    /// A wall whose face looks towards -x, `gap` metres to the player's right.
    SceneObject& SpawnWall(float gap) { return SpawnBuilding({gap + 5, 0, 0}, 30); }

    WallDetection& detection = *Assets().Load<WallDetection>("WallDetection");
    WallRun& wallRun = *Assets().Load<WallRun>("WallRun");
    Vector3Variable& normal = *Assets().Load<Vector3Variable>("WallNormal");
    Vector3Variable& input = *Assets().Load<Vector3Variable>("DirectionalInput");
    FloatVariable& inputMagnitude = *Assets().Load<FloatVariable>("DirectionalInputMagnitude");
    BoolVariable& startWallRun = *Assets().Load<BoolVariable>("StartWallRun");
};

TEST_F(WallRunTest, OnlyAnUprightWallCloseAlongAWorldAxisCounts) {
    SceneObject& wall = SpawnWall(0.8f);
    Step();
    EXPECT_TRUE(detection.DetectWall());
    EXPECT_THAT(normal.Value(), IsNear(Vec3(-1, 0, 0)));

    wall.SetPosition({1.8f + 5, 30, 0}); // within the 2 m ray but beyond the run radius
    Step();
    EXPECT_FALSE(detection.DetectWall());
    EXPECT_THAT(normal.Value(), IsNear(Vec3(-1, 0, 0))) << "a refused hit still leaves its normal";

    wall.SetPosition({0.8f + 5, 30, 0});
    wall.SetRotation(Euler(90, 45, 0)); // its nearest face lies at a slant
    Step();
    EXPECT_FALSE(detection.DetectWall());
}

TEST_F(WallRunTest, TheRunStartsWhenStickOrFlightPointsInOrThePlayerIsSlow) {
    normal.SetValue({-1, 0, 0});
    struct Case {
        Vec3 stick;
        Vec3 velocity;
        bool viable;
    };
    const Case cases[] = {
        {kZero, {0, 0, 30}, true},           // no stick
        {{1, 0, 0}, {0, 0, 30}, true},       // stick into the wall
        {{0, 0, 1}, {20, 0, 20}, true},      // flying into it at 45 degrees
        {{0, 0, 1}, {0, 0, 30}, false},      // stick and flight along it, fast
        {{0, 0, 1}, {0, 0, 9}, true},        // the same under 10 m/s
        {{-0.2f, 0, 1}, {-1, 5, 12}, false}, // away from it
    };
    for (const Case& c : cases) {
        input.SetValue(c.stick);
        body.SetVelocity(c.velocity);
        wallRun.CheckViableToWallRun();
        EXPECT_EQ(startWallRun.Value(), c.viable) << fmt::format("{} {}", c.stick, c.velocity);
    }
}

TEST_F(WallRunTest, TheStickRunsUpIntoTheWallAndAlongItWithTheCamera) {
    normal.SetValue({-1, 0, 0});
    SceneObject& frame = *wallRun.WallRunOrientationTransform()->Value();
    SceneObject& animated = Spawn(R"({"components": {"Animator": {}, "AnimationComponent": {}}})");
    AnimationState& mixer = *animated.GetComponent<AnimationComponent>()->Play(Assets().Load<AnimationClip>("Idle"));
    inputMagnitude.SetValue(0.5f);

    input.SetValue({1, 0, 0}); // into the wall
    wallRun.OrientateWallRunInput();
    EXPECT_THAT(frame.Forward(), IsNear(kUp));
    EXPECT_THAT(frame.Up(), IsNear(Vec3(-1, 0, 0)));
    wallRun.SetAnimations(mixer);
    EXPECT_NEAR(mixer.Parameter().x, 0, 1e-4f);
    EXPECT_NEAR(mixer.Parameter().y, 0.5f, 1e-4f);

    input.SetValue({0, 0, 1}); // along the wall, the way the camera looks
    wallRun.OrientateWallRunInput();
    EXPECT_THAT(frame.Forward(), IsNear(kForward));
    wallRun.SetAnimations(mixer);
    EXPECT_THAT(Vec3(mixer.Parameter(), 0), IsNear(Vec3(-0.5f, 0, 0)));

    camera.LookAlong(-kForward);
    wallRun.OrientateWallRunInput();
    EXPECT_THAT(wallRun.WallForward(), IsNear(-kForward));
    EXPECT_THAT(frame.Forward(), IsNear(kForward)) << "the stick still decides the way";
}

} // namespace
} // namespace varnel
