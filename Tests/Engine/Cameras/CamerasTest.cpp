/*
 * Checks where the camera ends up when virtual cameras drive it: on the orbit's rings, while
 * turning, against walls and during blends. The fixture builds a hero at the origin, an eye with
 * the real camera and its brain, and an orbit that follows the hero. Tests change the orbit or add
 * another shot, run some frames and measure the eye, since that is where orbit, obstacles and
 * blending come together.
 */
#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/OrbitCamera.h"
#include "Engine/Cameras/Spline.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class CamerasTest : public WorldTest {
protected:
    CamerasTest() { Build(); }

    // Separate from the constructor because a test that calls Restart has to build the scene
    // again.
    void Build() {
        hero = Scenes().Create("Hero");
        eye = Scenes().Create("Eye");
        eye->AddComponent<Camera>();
        eye->AddComponent<CameraBrain>().blendSeconds = 1;
        orbit = Scenes().Create("Orbit").AddComponent<OrbitCamera>();
        orbit->follow = hero;
        // The aim point lies 2.5 above the hero's position; the tests below measure distances and
        // directions from it.
        orbit->lookAtOffset = kUp * 2.5f;
        orbit->obstacleLayers = LayerMask::All();
        Step();
    }

    Handle<SceneObject> hero;
    Handle<SceneObject> eye;
    Handle<OrbitCamera> orbit;
};

TEST_F(CamerasTest, TheVerticalAxisPassesThroughTheThreeRings) {
    // Axis values 0, 0.5 and 1 stand for rings at heights 0.5, 2.5 and 6 with radii 3, 5 and 3.
    // The hero is at the origin, so the offset serves directly as the aim point.
    for (const auto& [value, place] : {std::pair{0.0f, Vec3(0, 0.5f, -3)}, {0.5f, {0, 2.5f, -5}}, {1.0f, {0, 6, -3}}}) {
        orbit->verticalAxis.value = value;
        Step();
        EXPECT_THAT(eye->Position(), IsNear(place));
        EXPECT_THAT(eye->Forward(), IsNear(Normalized(orbit->lookAtOffset - place)));
    }
}

TEST_F(CamerasTest, TurnRequestsAndDragsTurnAlikeAtEveryFrameRate) {
    for (const int rate : {30, 60, 120}) {
        for (const Phase phase : {Phase::FixedUpdate, Phase::Update}) {
            Restart();
            framesPerSecond = rate;
            Build();
            // The request is renewed on each fixed step or each frame. Held for one second it must
            // turn the orbit by about 50 degrees in both phases and at the three rates.
            World::On(phase).Subscribe(&listener, [&] { orbit->horizontalAxis.value = 1; });
            Run(1);
            World::On(phase).Unsubscribe(&listener);
            // A second without requests: the heading is measured once the turn has run out.
            Run(1);
            EXPECT_NEAR(orbit->Heading(), 50, 2);
        }
        orbit->SetHeading(0);
        // Divided by the rate, the drag adds up to 18 in one second: 30 frames of 0.6 or 120 of
        // 0.15. That must make a quarter turn, from forward to right.
        orbit->horizontalAxis.inputValue = 18 / static_cast<float>(rate);
        Run(1);
        orbit->horizontalAxis.inputValue = 0;
        Run(1);
        EXPECT_THAT(eye->Forward(), IsNear(kRight, 0.02f));
    }
}

TEST_F(CamerasTest, OnlyLazyFollowSwingsInBehindTheTarget) {
    World::On(Phase::Update).Subscribe(&listener, [&] { hero->SetPosition(hero->Position() + kRight * 0.3f); });
    // The hero keeps moving right, which is heading 90. World space goes first, since it must
    // leave the heading at 0 for the second case to start from.
    for (const auto& [mode, heading] : {std::pair{BindingMode::WorldSpace, 0}, {BindingMode::LazyFollow, 90}}) {
        orbit->bindingMode = mode;
        Run(3);
        EXPECT_NEAR(orbit->Heading(), heading, 1);
    }
}

TEST_F(CamerasTest, AWallBringsTheCameraInAtOnceAndLetsItOutGently) {
    SceneObject& wall = Scenes().Create("Wall");
    // A cube of 20 centred at z -12 has its near face at -2. The camera, otherwise at -5, must
    // stop at -1.75, a quarter unit before it.
    wall.SetLocalTransform({{0, 0, -12}, kIdentity, Vec3(20)});
    wall.AddComponent<BoxCollider>();
    Step();
    EXPECT_NEAR(eye->Position().z, -1.75, 0.01);
    wall.DestroyNow();
    Step();
    // One frame after the wall is gone the camera may have moved out by less than 0.45; the full
    // way back takes longer.
    EXPECT_GT(eye->Position().z, -2.2);
    Run(2);
    EXPECT_NEAR(eye->Position().z, -5, 0.01);
}

// Pressed against a wall that stands beside or behind it, within the clearance of its aim point, the camera slides
// along the wall or rises over the target; it never ends inside the target or the wall, nor loses sight of the aim,
// nor turns the player's forward away from the heading.
TEST_F(CamerasTest, AWallHardByTheTargetMovesTheCameraAlongItNotIntoTheTarget) {
    // The blocks put a wall face 0.2 from the hero's axis, at x 0.2 or z -0.2. At heading -30 on
    // the middle ring the free camera would stand at x 2.5, well inside the wall beside it.
    struct Case {
        const char* wall;
        Bounds block;
        float heading;
        float ring;
    };
    for (const Case& c :
         {Case{"beside", {{10.2f, 0, 0}, Vec3(20)}, -30, 0.5f}, Case{"beside", {{10.2f, 0, 0}, Vec3(20)}, -60, 0.0f},
          Case{"behind", {{0, 0, -10.2f}, Vec3(20)}, 0, 0.5f}, Case{"behind", {{0, 0, -10.2f}, Vec3(20)}, 0, 0.0f}}) {
        SceneObject& wall = Scenes().Create("Wall");
        wall.SetLocalTransform({c.block.center, kIdentity, c.block.size});
        wall.AddComponent<BoxCollider>();
        orbit->SetHeading(c.heading);
        orbit->verticalAxis.value = c.ring;
        Step();
        const Vec3 aim = hero->Position() + orbit->lookAtOffset;
        SCOPED_TRACE(
            fmt::format("a wall {}, heading {}, ring {}: eye at {}", c.wall, c.heading, c.ring, eye->Position()));
        EXPECT_GE(Distance(eye->Position(), aim), orbit->nearestDistance - 0.01f);
        EXPECT_GE(wall.GetComponent<BoxCollider>()->GetVolume().DistanceTo(eye->Position()),
                  orbit->obstacleClearance - 0.01f);
        // Near the middle of the picture, and with forward along the heading.
        EXPECT_GT(Dot(eye->Forward(), Normalized(aim - eye->Position())), 0.9f);
        // A loose bound: the view may tilt or swing as the camera slides, but must keep some of
        // the heading's direction.
        EXPECT_GT(Dot(eye->Forward(), Euler(0, c.heading, 0) * kForward), 0.2f);
        // Removed at once so that the next case meets only its own wall.
        wall.DestroyNow();
    }
}

// Standing against a tower, by its face and at its corner, the view is turned all the way round: no corner of what
// the camera draws may lie inside the tower, however the sphere meets its faces and edges.
TEST_F(CamerasTest, TheViewNeverReachesIntoABuildingTheHeroStandsBeside) {
    SceneObject& tower = Scenes().Create("Tower");
    // The tower reaches from -10 to 10 in x and z and from the ground to 40. The places below
    // stand 0.4 off a face, diagonally off a corner and off another face.
    tower.SetLocalTransform({{0, 20, 0}, kIdentity, {20, 40, 20}});
    tower.AddComponent<BoxCollider>();
    const Bounds inside{{0, 20, 0}, {20, 40, 20}};
    const Handle<Camera> camera = eye->GetComponent<Camera>();
    for (const Vec3 stand : {Vec3(10.4f, 0, 0), Vec3(10.4f, 0, 10.4f), Vec3(3, 0, -10.4f)}) {
        hero->SetPosition(stand);
        // 72 headings on three rings make 216 views for each place.
        for (float heading = 0; heading < 360; heading += 5) {
            orbit->SetHeading(heading);
            for (const float height : {0.0f, 0.5f, 1.0f}) {
                orbit->verticalAxis.value = height;
                Step();
                // The corners and the middle of the picture on the near plane, the closest points
                // the camera draws. The eye itself may be outside the tower while one of these is
                // in it.
                for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 0.5f)}) {
                    const Vec3 drawn = camera->ViewportToWorldPoint({corner, camera->nearClipPlane});
                    ASSERT_FALSE(inside.Contains(drawn)) << "standing at " << stand.x << ", " << stand.z << ", heading "
                                                         << heading << ", ring " << height;
                }
            }
        }
    }
}

// From a shot that faces the target to the orbit behind it, the blend goes round the target, not through it.
TEST_F(CamerasTest, ABlendToTheOrbitPassesRoundTheTarget) {
    SceneObject& shot = Scenes().Create("Shot");
    // The shot faces the hero from z 5, opposite the orbit's place at z -5, and its priority lets
    // it take over from the orbit.
    shot.SetPosition({0, 2.5f, 5});
    shot.AddComponent<VirtualCamera>([&](VirtualCamera& camera) {
        camera.priority = 20;
        camera.lookAt = hero;
    });
    // Longer than the blend of one second, so the eye has arrived at the shot before the way back
    // begins.
    Run(2);
    shot.SetActive(false);
    const Vec3 aim = hero->Position() + orbit->lookAtOffset;
    for (int frame = 0; frame < framesPerSecond; ++frame) {
        Step();
        // Both ends are 5 from the aim point. A straight path would run through it, at distance 0;
        // staying above 4.9 means following the circle.
        ASSERT_GT(Distance(eye->Position(), aim), 4.9f) << "frame " << frame << " at " << eye->Position().z;
    }
    EXPECT_THAT(eye->Position(), IsNear(Vec3(0, 2.5f, -5), 0.01f));
}

TEST_F(CamerasTest, BlendsToADollyWhilePausedAndBackWhenItIsDestroyed) {
    // With time stopped the blend has to advance all the same.
    Time::SetScale(0);
    SceneObject& shot = Scenes().Create("Shot");
    auto& track = Scenes().Create("Track").AddComponent<SplineContainer>();
    // The knots are unevenly spaced over a length of 10, so position 0.5 means z 5 by distance,
    // whereas counting by knots would give z 1.
    track.spline.knots = {{{0, 2.5f, 0}}, {{0, 2.5f, 1}}, {{0, 2.5f, 10}}};
    track.spline.SetTangentMode(TangentMode::AutoSmooth);
    auto& dolly = shot.AddComponent<SplineDolly>();
    dolly.track = track;
    dolly.cameraPosition = 0.5f;
    shot.AddComponent<VirtualCamera>().fieldOfView = 70;

    Run(0.5f);
    // Half of the one-second blend has passed: midway between the orbit's z -5 and the dolly's z 5
    // is 0. The view angle is likewise on its way to 70.
    EXPECT_THAT(eye->Position(), IsNear(Vec3(0, 2.5f, 0), 0.01f));
    EXPECT_NEAR(eye->GetComponent<Camera>()->fieldOfView, 60, 0.01);
    // Destroyed in mid-blend, the shot must not make the eye jump: after one frame it is still
    // near z 0, and it returns to the orbit from there.
    shot.DestroyNow();
    Step();
    EXPECT_NEAR(eye->Position().z, 0, 0.05);
    Run(1);
    EXPECT_NEAR(eye->Position().z, -5, 0.01);
}

} // namespace
} // namespace varnel
