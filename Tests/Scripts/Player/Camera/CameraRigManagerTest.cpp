/*
 * Checks how the camera rig asset steers an orbit camera: its heading and height, field of view,
 * ring sizes, damping and speed lines. SpawnRig sets up a hero bound to the transform variable
 * that the rig reads, a main camera and an orbit camera that follows the hero; SpawnFastRig first
 * replaces the rig asset with one whose numbers are easy to work out. Tests then call the rig and
 * run the world, because most changes ease in over several frames. The main camera object is
 * separate from the orbit camera, and the rig finds both by itself.
 */
#include "Scripts/Player/Camera/CameraRigManager.h"

#include "Engine/Loop/Time.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Player/Swing/Anchors/WebSwingOptimalPointCalculator.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class CameraRigManagerTest : public WorldTest {
protected:
    void SpawnRig() {
        // Gravity is off so that a velocity set by a test stays as it was while the world runs.
        player = &Spawn(R"({"name": "Hero", "components": {"Rigidbody": {"useGravity": false},
            "BindTransform": {"_transformVariable": "PlayerTransform"}}})");
        view = &Spawn(R"({"tag": "MainCamera"})");
        camera = Spawn(R"({"components": {"OrbitCamera": {}}})").GetComponent<OrbitCamera>();
        camera->follow = *player;
        rig = &CameraRigManager::Instance();
    }

    /// A rig whose transitions finish within a frame or two, swinging from 5 m/s up to `maxSwingSpeed`, with the
    /// fastest rings `maxRings` and any further fields.
    void SpawnFastRig(float maxSwingSpeed = 40, std::string_view maxRings = R"([{"Height": 5, "Radius": 10}])",
                      std::string_view fields = "") {
        // The extra fields are pasted directly after the last ring list, so a non-empty value must
        // begin with a comma.
        Restart(fmt::format(
            R"([{{"$type": "CameraRigManager", "$name": "CameraRig", "_player": "PlayerTransform", "_fovChangeRate": 10000,
            "_orbitsLerpingSpeed": 1000, "_minSwingFOV": 80, "_maxSwingFOV": 120, "_minSwingSpeed": 5,
            "_maxSwingSpeed": {}, "_minSwingRigsConfig": [{{"Height": 1, "Radius": 2}}],
            "_maxSwingRigsConfig": {} {}}}])",
            maxSwingSpeed, maxRings, fields));
        SpawnRig();
    }

    /// The camera faces +z; `degrees` to the right of it.
    static Vec3 Beside(float degrees, float y = 0) { return Euler(0, degrees, 0) * kForward + Vec3(0, y, 0); }

    SceneObject* player = nullptr;
    SceneObject* view = nullptr;
    Handle<OrbitCamera> camera;
    CameraRigManager* rig = nullptr;
};

TEST_F(CameraRigManagerTest, LookingTowardsADirectionTurnsOnlyPastFiveDegreesAndEasesTheHeight) {
    SpawnRig();
    struct Case {
        Vec3 dir;
        bool ignoreX;
        float expectedTurn;
        bool alignedOnceSettled;
    };
    // Within five degrees either way the heading stays at 0 and counts as aligned; at 6 it turns
    // by 3 and stays unaligned. The last case is 90 degrees off, but with ignoreX set the sideways
    // error does not count.
    for (const Case& c :
         {Case{Beside(4), false, 0, true}, Case{Beside(-4), false, 0, true}, Case{Beside(6), false, 3, false},
          Case{Beside(-6), false, -3, false}, Case{Beside(90), true, 0, true}}) {
        camera->horizontalAxis.value = 0;
        bool aligned = false;
        // No frame runs between these calls, so the main camera keeps facing the same way and the
        // turn must not pile up over 400 calls. The repeats are there to let the eased height
        // settle.
        for (int call = 0; call < 400; ++call)
            aligned = rig->LookTowardsDirection(c.dir, 0.1f, c.ignoreX, 2, {});
        EXPECT_EQ(camera->horizontalAxis.value, c.expectedTurn) << c.dir.x;
        EXPECT_EQ(aligned, c.alignedOnceSettled) << c.dir.x;
        EXPECT_NEAR(camera->verticalAxis.value, 0.5f, 0.01f);
    }
}

TEST_F(CameraRigManagerTest, TheHeightOnTheRingsFollowsTheDirectionsSlopeWithinItsClamp) {
    SpawnRig();
    struct Case {
        Vec3 dir;
        Vec2 clamp;
        float expected;
    };
    // Straight down settles at 1, straight up at 0, and a zero direction in the middle. With the
    // clamp (0.2, 0.6) the same two directions stop at 0.6 and 0.2, while an empty clamp leaves
    // the whole range open.
    for (const Case& c : {Case{kDown, {}, 1}, Case{kUp, {}, 0}, Case{kZero, {}, 0.5f}, Case{kDown, {0.2f, 0.6f}, 0.6f},
                          Case{kUp, {0.2f, 0.6f}, 0.2f}}) {
        for (int call = 0; call < 400; ++call)
            rig->LookTowardsDirection(c.dir, 0.1f, true, 1, c.clamp);
        EXPECT_NEAR(camera->verticalAxis.value, c.expected, 0.01f) << c.dir.y;
    }
}

TEST_F(CameraRigManagerTest, TheSwingSpeedSetsTheViewTenTimesASecond) {
    SpawnFastRig();
    struct Case {
        float speed;
        float fov;
        float height;
    };
    rig->StartDynamicSwingCamera();
    // Speed is mapped from 5..40 onto the view: 22.5 is halfway, giving a field of view of 80 +
    // 0.5 * 40 = 100 and a ring height of 1 + 0.5 * 4 = 3. Speeds of 2 and 60 lie outside the
    // range and stop at its ends.
    for (const Case& c : {Case{2, 80, 1}, Case{22.5f, 100, 3}, Case{60, 120, 5}}) {
        // The fall of 30 m/s must not count: the swing speed expected below is the horizontal part
        // alone.
        player->GetComponent<Rigidbody>()->SetVelocity({c.speed, -30, 0});
        // Long enough for a few updates at ten a second, and for the fast transitions to finish.
        Run(0.3f);
        EXPECT_EQ(rig->GetCurrentSwingSpeed(), c.speed);
        EXPECT_NEAR(camera->fieldOfView, c.fov, 0.01f);
        EXPECT_NEAR(camera->orbits[0].height, c.height, 0.01f);
    }
    rig->SetFOVToDefault();
    Run(0.3f);
    EXPECT_FALSE(rig->IsInDynamicSwingMode());
    EXPECT_EQ(camera->fieldOfView, 50);
}

TEST_F(CameraRigManagerTest, WithTheAnchorSearchLoadedTheViewOpensToMostOfTheReachableSpeed) {
    SpawnFastRig();
    // With a reachable speed of 30, the rig is fed at least 0.8 * 30 = 24. At 10 m/s that floor is
    // used; at 35 m/s the hero's own speed is higher and wins.
    WebSwingOptimalPointCalculator::Instance().SetDynamicMaxSpeed(30);
    rig->StartDynamicSwingCamera();
    for (const auto& [speed, fed] : {std::pair{10.0f, 24.0f}, std::pair{35.0f, 35.0f}}) {
        player->GetComponent<Rigidbody>()->SetVelocity({speed, 0, 0});
        Run(0.3f);
        EXPECT_FLOAT_EQ(rig->GetCurrentSwingSpeed(), fed);
    }
}

TEST_F(CameraRigManagerTest, AnEmptySpeedRangeGivesTheNarrowestViewAndUnevenRingSetsTheSwingSet) {
    // Minimum and maximum speed are both 5, which leaves no span to divide by, and the fastest
    // ring list is empty while the slowest has one entry. The view then stays at 80 and the height
    // comes from the plain swing set, 7.
    SpawnFastRig(5, "[]", R"(, "_swingRigsConfig": [{"Height": 7, "Radius": 7}])");
    player->GetComponent<Rigidbody>()->SetVelocity({30, 0, 0});
    rig->StartDynamicSwingCamera();
    Run(0.2f);
    EXPECT_NEAR(camera->fieldOfView, 80, 0.01f);
    EXPECT_NEAR(camera->orbits[0].height, 7, 0.01f);
    EXPECT_TRUE(log.Contains("Dynamic orbit configurations are not properly set up!"));
}

TEST_F(CameraRigManagerTest, ANewFieldOfViewRequestReplacesTheRunningOneAtTheAuthoredRate) {
    SpawnRig();
    // Had this first request kept running, it would pull the view away from 40 during the second
    // that follows.
    rig->SetFOV(100);
    rig->SetFOV(40);
    Run(1);
    EXPECT_NEAR(camera->fieldOfView, 40, 0.01f);
    // A stopped clock freezes the transition without dropping it: once time runs again, the same
    // request takes the view from 40 to about 70 in a second, a rate of 30.
    Time::SetScale(0);
    Step();
    rig->SetFOV(100);
    Run(1);
    EXPECT_NEAR(camera->fieldOfView, 40, 0.01f);
    Time::SetScale(1);
    Run(1);
    EXPECT_NEAR(camera->fieldOfView, 70, 1.0f);
}

TEST_F(CameraRigManagerTest, DampingEasesAtTheDefaultSpeedAndTheBindingsSetItAtOnce) {
    SpawnRig();
    CameraRigManager::ChangeDamping(*camera, 0);
    // A negative speed selects the default one. From 0 the damping reaches about 0.5 after a
    // quarter of a second, and then stops at 1 without overshooting.
    rig->ChangeDamping(1, -1);
    Run(0.25f);
    for (const Orbit& orbit : camera->orbits)
        EXPECT_THAT(orbit.damping, IsNear(Vec3(0.5f), 0.05f));
    Run(1);
    EXPECT_THAT(camera->orbits[2].damping, IsNear(Vec3(1)));

    // The binding change zeroes the damping in the same call, so no frame is run before the check.
    rig->ChangeToWorldSpaceBinding();
    EXPECT_EQ(camera->bindingMode, BindingMode::WorldSpace);
    EXPECT_THAT(camera->orbits[1].damping, IsNear(kZero));
    CameraRigManager::ChangeDamping(*camera, 1, 3);
    EXPECT_THAT(camera->orbits[1].damping, IsNear(Vec3(3)));
}

TEST_F(CameraRigManagerTest, TransitionsStopWithTheirCameraAndTheNextCameraIsFound) {
    SpawnRig();
    // Leaves a transition under way when its camera is destroyed. It must not carry on with the
    // next camera, which still has 50 at the end.
    rig->SetFOV(100);
    camera->Owner().Destroy();
    Step();
    const Handle<OrbitCamera> next = Spawn(R"({"components": {"OrbitCamera": {}}})").GetComponent<OrbitCamera>();
    // Two rings are given for a camera that has three: the second takes the radius 4, and the
    // third is left with a radius of 3. The values are read without running a frame, so this call
    // applies them at once.
    rig->SetOrbits({{1, 2}, {3, 4}}, true);
    EXPECT_EQ(next->orbits[1].radius, 4);
    EXPECT_EQ(next->orbits[2].radius, 3);
    Run(1);
    EXPECT_EQ(next->fieldOfView, 50);
}

TEST_F(CameraRigManagerTest, TheSpeedLinesShowAndPlayOnlyWhenAsked) {
    SpawnRig();
    rig->ActivateSpeedFX(true);
    EXPECT_TRUE(log.Contains("SpeedFXTransform is not assigned."));
    // Until this object binds itself to the variable, the rig has nothing to show and logs that
    // instead. Binding also switches the object off, so the lines start hidden.
    SceneObject& lines = Spawn(R"({"components": {"ParticleSystem": {"emitters": [{"rate": 10}]},
        "BindTransform": {"_transformVariable": "SpeedFX", "_disableAfter": true}}})");
    EXPECT_FALSE(lines.IsActiveSelf());
    rig->ActivateSpeedFX(true);
    EXPECT_TRUE(lines.IsActiveSelf() && lines.GetComponent<ParticleSystem>()->IsPlaying());
    rig->ActivateSpeedFX(false);
    EXPECT_FALSE(lines.IsActiveSelf());
}

} // namespace
} // namespace varnel
