/*
 * Checks the cameras used for special shots: the skill camera that frames player and enemy, and
 * the dolly that travels along a spline between two points. The first two tests spawn the shipped
 * camera template, while the last one works on a bare spline builder. The dolly test depends on
 * the order of its timed runs, since it measures one ride against a restart in the middle of
 * another.
 */
#include "Engine/Cameras/VirtualCamera.h"
#include "Scripts/Player/Camera/CameraRigManager.h"
#include "Scripts/Player/Camera/DollyCameraMover.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using SkillCameraTest = WorldTest;

TEST_F(SkillCameraTest, TheSkillShotStandsBehindThePlayerAndFramesTheEnemy) {
    SceneObject& rig = Spawn(R"({"template": "Camera"})");
    SceneObject& player = Spawn(R"({"components": {"BindTransform": {"_transformVariable": "PlayerTransform"}}})");
    SceneObject& enemy = Spawn(R"({"position": [8, 0, 8]})");
    const SkillCameraHandler& handler = CameraRigManager::Instance().SkillCameraHandler();
    SceneObject& shot = *rig.Find("SkillCamera");
    EXPECT_FALSE(shot.IsActiveSelf());

    handler.PositionCamera(player);
    // The player stands at the origin facing +z, so this is 2 m up and 3 m behind.
    EXPECT_THAT(shot.Position(), IsNear(Vec3(0, 2, -3)));
    handler.PanCameraToEnemy(enemy);
    EXPECT_TRUE(shot.IsActiveSelf());
    // The centre lies at 6.4 / 8 = 0.8 of the way to the enemy, so the enemy weighs four times as
    // much as the player in the framing.
    EXPECT_THAT(rig.Find("SkillCameraTargets")->GetComponent<TargetGroup>()->Center(), IsNear(Vec3(6.4f, 0, 6.4f)));
}

TEST_F(SkillCameraTest, TheDollyRunsOnceInRealTimeAndRestartsWhenPlayedAgain) {
    const SceneObject& rig = Spawn(R"({"template": "Camera", "children": [{"name": "Dolly",
        "components": {"DollyCameraMover": {"_speed": 0.5}}}]})");
    // The mover outlives scene loads, so it leaves the rig for a root of its own.
    DollyCameraMover& dolly = *DollyCameraMover::Existing();
    EXPECT_FALSE(dolly.Owner().IsWithin(rig));
    SceneObject& camera = *dolly.Owner().Find("DollyCamera");
    dolly.Play({0, 0, 0}, {10, 0, 0});
    dolly.GetComponent<CameraSplineBuilder>()->SetupSpline2();
    // With the clock stopped, the ride can advance only on real time.
    Time::SetScale(0);
    Run(1);
    dolly.Play({0, 0, 0}, {10, 0, 0});
    // At speed 0.5 a full ride takes 2 s. One second had passed before the second Play, so without
    // a restart the ride would be over by now; with it, the ride ends during the 0.6 s that
    // follow.
    Run(1.5f);
    EXPECT_TRUE(camera.IsActiveSelf() && dolly.IsPlaying());
    Run(0.6f);
    EXPECT_FALSE(camera.IsActiveSelf() || dolly.IsPlaying() || dolly.IsEnabled());
    EXPECT_THAT(camera.GetComponent<SplineDolly>()->track->EvaluatePosition(0.5f), IsNear(Vec3(5, 0, 5), 0.01f));
}

TEST_F(SkillCameraTest, EverySplineShapeRunsFromAToB) {
    SceneObject& builderObject = Spawn(R"({"components": {"SplineContainer": {},
        "CameraSplineBuilder": {"_splineContainer": ".", "_pointA": [0, 0, 0], "_pointB": [10, 0, 0]}}})");
    CameraSplineBuilder& builder = *builderObject.GetComponent<CameraSplineBuilder>();
    const Spline& spline = builderObject.GetComponent<SplineContainer>()->spline;
    for (void (CameraSplineBuilder::*shape)() :
         {&CameraSplineBuilder::SetupSpline1, &CameraSplineBuilder::SetupSpline2, &CameraSplineBuilder::SetupSpline3,
          &CameraSplineBuilder::CreatePerfectCircle}) {
        (builder.*shape)();
        ASSERT_GE(spline.knots.size(), 3u);
        EXPECT_THAT(spline.knots.front().position, IsNear(kZero));
        // B may be any knot, not just the last, so that a closed shape such as the circle can pass
        // through it and return to A.
        EXPECT_TRUE(std::ranges::any_of(
            spline.knots, [](const BezierKnot& knot) { return Distance(knot.position, Vec3(10, 0, 0)) < 0.001f; }));
    }
    builder.SetupSpline2();
    EXPECT_THAT(spline.knots[1].position, IsNear(Vec3(5, 0, 5)));
    builder.CreatePerfectCircle();
    // The circle's knots face along their chords, so the quarter from A bends out towards the side.
    EXPECT_GT(spline.Evaluate(0.125f).z, 1.5f);
}

} // namespace
} // namespace varnel
