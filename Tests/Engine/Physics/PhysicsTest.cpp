/*
 * Checks casts, overlaps, body motion and triggers in scenes built from boxes and a capsule
 * runner. Queries answer from the current scene without a step in between, while bodies and
 * trigger events need steps to run. The expected numbers follow from the positions of the faces,
 * so a change to a box's place or size changes them too.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/Bench/AllocationTally.h"

namespace varnel {
namespace {

class PhysicsTest : public WorldTest {
protected:
    // Here the size goes to the collider itself and the scale stays at one. It is set in the
    // callback, together with the component's creation.
    static BoxCollider& Box(Vec3 center, Vec3 size, std::string_view layer = "Building") {
        SceneObject& object = Scenes().Create("Box");
        object.SetLayer(Layer::Named(layer));
        object.SetPosition(center);
        return object.AddComponent<BoxCollider>([&](BoxCollider& box) { box.size = size; });
    }

    // The top of the ground lies at height 0.
    static void Ground() { Box({0, -1, 0}, {2000, 2, 2000}, "Ground"); }

    static Rigidbody& Runner(Vec3 position, Vec3 velocity) {
        SceneObject& object = Scenes().Create("Runner");
        object.SetLayer(Layer::Named("Player"));
        object.SetPosition(position);
        object.AddComponent<CapsuleCollider>([](CapsuleCollider& capsule) {
            capsule.radius = 0.35f;
            capsule.height = 1.8f;
            // The centre is at half the height, so the object's position is at the runner's feet
            // and a runner on the ground stands at height 0.
            capsule.center = kUp * 0.9f;
        });
        return object.AddComponent<Rigidbody>([&](Rigidbody& body) { body.SetVelocity(velocity); });
    }
};

TEST_F(PhysicsTest, CastsAreExactAndSeeChangesAtOnce) {
    Ground();
    BoxCollider& tower = Box({400, 50, 420}, {30, 100, 20});
    const Vec3 eye{400, 80, 300};
    // The direction need not have unit length; distances are still in metres.
    const auto ray = Physics::Raycast(eye, {0, 0, 5});
    ASSERT_TRUE(ray);
    // The tower is 20 deep around z = 420, so its near face lies at 410, which is 110 from the
    // eye.
    EXPECT_THAT(ray->point, IsNear(Vec3(400, 80, 410), 0.005f));
    EXPECT_THAT(ray->normal, IsNear(-kForward));
    // The sphere's surface touches first, so the distance its centre travels is 110 - 2 = 108.
    EXPECT_NEAR(Physics::SphereCast(eye, 2, kForward).value().distance, 108, 0.01);
    // The ray drops 80 metres to the ground and moves as far sideways: x = 400 + 80 = 480.
    EXPECT_THAT(Physics::Raycast(eye, {1, -1, 0}).value().point, IsNear(Vec3(480, 0, 300), 0.005f));

    // One metre short of the face at 110.
    EXPECT_FALSE(Physics::Raycast(eye, kForward, 109));
    EXPECT_FALSE(Physics::Raycast(eye, kZero));
    EXPECT_FALSE(Physics::Raycast(eye, kForward, 200, LayerMask::Of(Layer::Named("Ground"))));
    // A ray that starts inside a collider does not hit that collider.
    EXPECT_FALSE(Physics::Raycast(tower.Owner().Position(), kForward));
    tower.isTrigger = true;
    EXPECT_FALSE(Physics::Raycast(eye, kForward, 200, LayerMask::All(), Triggers::Ignore));
    // No step runs after the move, yet the face is at once found at 310, 10 from the eye. The
    // tower is still a trigger, so this also shows that a cast meets triggers unless told
    // otherwise.
    tower.Owner().SetPosition({400, 50, 320});
    EXPECT_NEAR(Physics::Raycast(eye, kForward).value().distance, 10, 0.005);
    // Moved to another layer, it is met by the casts that look there and by no others.
    const LayerMask ground = LayerMask::Of(Layer::Named("Ground"));
    tower.Owner().SetLayer(Layer::Named("Ground"));
    EXPECT_NEAR(Physics::Raycast(eye, kForward, 200, ground).value().distance, 10, 0.005);
    EXPECT_NEAR(Physics::SphereCast(eye, 2, kForward, 200, ground).value().distance, 8, 0.01);
    EXPECT_FALSE(Physics::Raycast(eye, kForward, 200, ~ground));
    tower.Owner().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(eye, kForward));
}

TEST_F(PhysicsTest, OverlapsTestShapesAndKeepTheNearest) {
    Box({4, 0, 0}, kOne);
    BoxCollider& nearest = Box({2, 0, 0}, kOne);
    // The nearest corner, (4, 4), is 5.66 away. Only the bounds of the sphere reach it, so a test
    // of bounds alone would count three boxes.
    Box({4.5f, 4.5f, 0}, kOne);
    std::array<Handle<Collider>, 4> found;
    EXPECT_EQ(Physics::OverlapSphere(kZero, 5, found), 2);
    // With room for one result the nearest is kept, although the farther box was created first.
    EXPECT_EQ(Physics::OverlapSphere(kZero, 5, std::span(found).first(1)), 1);
    EXPECT_EQ(found[0].Get(), &nearest);
    // The size counts from the centre, so the turned bar reaches to (6.36, 6.36). It passes
    // through the diagonal box and misses the two on the x axis.
    EXPECT_EQ(Physics::OverlapBox(kZero, {9, 0.2f, 0.2f}, Euler(0, 0, 45), found), 1);

    // A collider that changes layer is found under its new one only, and one switched off under none.
    const LayerMask buildings = LayerMask::Of(Layer::Named("Building"));
    const LayerMask ground = LayerMask::Of(Layer::Named("Ground"));
    // From here the layers differ, so each mask must find one box and both masks together two.
    nearest.Owner().SetLayer(Layer::Named("Ground"));
    EXPECT_EQ(Physics::OverlapSphere(kZero, 5, found, buildings), 1);
    EXPECT_EQ(Physics::OverlapSphere(kZero, 5, found, ground), 1);
    EXPECT_EQ(found[0].Get(), &nearest);
    EXPECT_EQ(Physics::OverlapSphere(kZero, 5, found, buildings | ground), 2);
    nearest.Owner().SetActive(false);
    EXPECT_EQ(Physics::OverlapSphere(kZero, 5, found), 1);
}

// Casts and overlaps run every step for the swing, the camera and the enemies: once the scene has grown its scratch
// space they write into the caller's buffer and allocate nothing, also after a collider has moved.
TEST_F(PhysicsTest, CastsAndOverlapsAllocateNothing) {
    Ground();
    for (int i = 0; i < 8; ++i)
        Box({static_cast<float>(i) * 4, 1, 10}, kOne);
    BoxCollider& moving = Box({0, 1, 30}, kOne);
    std::array<Handle<Collider>, 4> found;
    // Asks every kind of query once and returns plain values, so the lambda itself allocates
    // nothing.
    const auto ask = [&] {
        return std::tuple{Physics::Raycast({0, 1, 0}, kForward).value_or(RaycastHit{}).distance,
                          Physics::Linecast({4, 1, 0}, {4, 1, 20}).value_or(RaycastHit{}).distance,
                          Physics::SphereCast({8, 1, 0}, 0.25f, kForward).value_or(RaycastHit{}).distance,
                          Physics::OverlapSphere({12, 1, 10}, 4.6f, found),
                          Physics::CheckSphere({0, 2, 30}, 1),
                          Physics::OverlapBox({12, 1, 10}, {8, 0.2f, 0.2f}, kIdentity, found)};
    };
    // This first round also grows the scratch space. The sphere of 4.6 finds three boxes and the
    // ground, exactly four; the bar touches five boxes and is cut to the four places in the
    // buffer.
    EXPECT_EQ(ask(), std::tuple(9.5f, 9.5f, 9.25f, 4, true, 4));

    // Moved before the tally opens, so only the cost of the queries is counted, including any
    // update they make for the move.
    moving.Owner().SetPosition({0, 1, 40});
    const AllocationTally tally;
    const auto answers = ask();
    EXPECT_EQ(tally.Count(), 0);
    // The box's top was at 1.5, half a metre below the sphere's centre; now it is ten metres away.
    EXPECT_FALSE(std::get<4>(answers)) << "the moved box is seen where it went";
}

TEST_F(PhysicsTest, NothingTunnelsAndWallsOnlyTakeTheSpeedTowardsThem) {
    Ground();
    Box({0, 50, 20}, {1000, 100, 0.05f});
    // At 60 m/s a step covers far more than the wall's 0.05 metres, so testing only the end
    // positions would miss it.
    Rigidbody& body = Runner({0, 30, 0}, {10, -60, 60});
    int collisions = 0;
    body.onCollisionEnter.Subscribe(&listener, [&] { ++collisions; });
    Run(2);
    // The wall's near face is at 19.975 and the capsule's radius is 0.35, so the body stops at z =
    // 19.625. Sideways it keeps its 10 m/s for two seconds.
    EXPECT_THAT(body.Position(), IsNear(Vec3(19.9f, 0, 19.625f), 0.12f));
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(10, 0, 0), 0.01f));
    // One for the wall and one for the ground; resting against them must not report again.
    EXPECT_EQ(collisions, 2);
}

// At 60 m/s a body covers a metre each step. Small or large, round or square, it stops at a wall thinner than a
// hand, at one that stands at an angle, and on a thin floor, and rests on the side it came from.
TEST_F(PhysicsTest, NothingPassesThroughAThinWallOrFloorAtSixtyMetresASecond) {
    const auto addShape = [](SceneObject& object, int shape) {
        if (shape == 0)
            object.AddComponent<SphereCollider>([](SphereCollider& sphere) { sphere.radius = 0.1f; });
        else if (shape == 1)
            object.AddComponent<BoxCollider>([](BoxCollider& box) { box.size = Vec3(0.3f); });
        else
            object.AddComponent<CapsuleCollider>([](CapsuleCollider& capsule) {
                capsule.radius = 0.35f;
                capsule.height = 1.8f;
            });
    };
    struct Obstacle {
        Quat turn;
        Vec3 velocity;
    };
    // The wall faces along z: straight on, turned by 40 degrees, and laid flat as a floor for a
    // fall.
    const Obstacle obstacles[] = {
        {kIdentity, {0, 0, 60}}, {Euler(0, 40, 0), {0, 0, 60}}, {Euler(90, 0, 0), {0, -60, 0}}};
    for (int shape = 0; shape < 3; ++shape)
        for (const auto& [turn, velocity] : obstacles) {
            Restart();
            BoxCollider& wall = Box({0, 0, 0}, {200, 200, 0.05f});
            wall.Owner().SetRotation(turn);
            SceneObject& object = Scenes().Create("Bullet");
            // Starts 30 metres back along the flight. The small offset avoids a hit exactly at the
            // centre, where symmetry could hide an error.
            object.SetPosition(-Normalized(velocity) * 30.0f + Vec3(0.3f, 0.2f, 0.1f));
            addShape(object, shape);
            auto& body = object.AddComponent<Rigidbody>([&](Rigidbody& rigidbody) {
                // Without gravity the flight is straight, so the body meets the obstacle after
                // half a second.
                rigidbody.useGravity = false;
                rigidbody.SetVelocity(velocity);
            });
            Run(1);
            const Vec3 wallFacing = wall.Owner().Forward();
            // The sign of the flight along the wall's normal makes the incoming side negative for
            // every turn. A body that got through would be about 30 metres on the positive side by
            // now.
            EXPECT_LT(Dot(body.Position(), wallFacing) * Sign(Dot(velocity, wallFacing)), 0)
                << "shape " << shape << " went through the wall moving along " << velocity.x << ", " << velocity.y
                << ", " << velocity.z;
        }
}

TEST_F(PhysicsTest, ARunnerTakesSeamsAndKerbsWithoutSlowingOrFlying) {
    // The boxes meet at z = 5 and 15 with level tops, where a capsule can catch on an inner edge.
    for (const float z : {0.0f, 10.0f, 20.0f})
        Box({0, -1, z}, {10, 2, 10});
    // A kerb 0.15 high that begins at z = 20.
    Box({0, 0, 40}, {10, 0.3f, 40});
    Rigidbody& body = Runner(kZero, {0, 0, 9});
    for (int i = 0; i < 200; ++i) {
        Step();
        // Leaves two centimetres above the kerb, so a hop at a seam or at the kerb fails in the
        // frame it happens.
        ASSERT_LT(body.Position().y, 0.17f);
    }
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 0.15f, 35.8f), 0.4f));
}

TEST_F(PhysicsTest, ForcesFollowTheirModeAndConstraints) {
    // A force of 100 on a mass of 2 acts for one fixed step of 0.02 seconds: 100 / 2 * 0.02 = 1.
    // Acceleration leaves out the mass, Impulse the time, and VelocityChange both.
    for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 1.0f},
                                      {ForceMode::Acceleration, 2.0f},
                                      {ForceMode::Impulse, 50.0f},
                                      {ForceMode::VelocityChange, 100.0f}}) {
        Rigidbody& body = Runner(kZero, kZero);
        body.mass = 2;
        // Frozen height cancels both the upward part of the force and gravity.
        body.constraints = RigidbodyConstraints::FreezePositionY();
        body.AddForce({100, 100, 0}, mode);
        // Three steps show that the force is used once and not applied again.
        Step(3);
        EXPECT_THAT(body.Velocity(), IsNear(kRight * speed));
    }
}

TEST_F(PhysicsTest, ScriptedMovesAddToSmoothMotionAtEveryFrameRate) {
    for (const int rate : {30, 60, 120, 144}) {
        Restart();
        framesPerSecond = rate;
        Rigidbody& body = Runner(kZero, {0, 0, 30});
        body.useGravity = false;
        // Moves the object by script at 1 m/s sideways, after the frame's other updates. This must
        // add to the body's motion without stopping it or being undone.
        World::On(Phase::LateUpdate).Subscribe(&listener, [&] {
            body.Owner().SetPosition(body.Position() + kRight * Time::Delta());
        });
        Run(1);
        for (int frame = 0; frame < rate; ++frame) {
            const float before = body.Position().z;
            Step();
            // Frames and physics steps do not line up at these rates, so without smoothing some
            // frames would advance by a step too many or too few.
            ASSERT_NEAR(body.Position().z - before, 30.0 / rate, 0.001);
        }
        // Two seconds give x = 2. Forwards the shown position lags one fixed step behind, hence 2
        // - kFixedDelta.
        EXPECT_THAT(body.Position(), IsNear(Vec3(2, 0, 30 * (2 - Time::kFixedDelta)), 0.01f));

        const Vec3 perch = body.Position() + kUp;
        body.Owner().SetPosition(perch);
        body.SetVelocity(kZero);
        Step(5);
        // After a placement and a stop, smoothing must not pull the body back towards its earlier
        // path.
        EXPECT_FLOAT_EQ(body.Position().z, perch.z);
    }
}

TEST_F(PhysicsTest, TriggersReportEachCrossingOnceAndObeyLayers) {
    BoxCollider& gate = Box({0, 1, 5}, {4, 4, 2}, "Default");
    gate.isTrigger = true;
    // This box sits inside the gate from the start and must not be reported.
    Box({0, 1, 5}, kOne, "Traffic");
    std::string trace;
    gate.OnTriggerEnter().Subscribe(&listener, [&](Collider& other) { trace += "+" + other.Name(); });
    gate.OnTriggerExit().Subscribe(&listener, [&](Collider& other) { trace += "-" + other.Name(); });
    // There is no ground here, so gravity is off. The runner is through the gate, which spans z
    // from 4 to 6, well before the second ends.
    Runner(kZero, {0, 0, 10}).useGravity = false;
    Run(1);
    EXPECT_EQ(trace, "+Runner-Runner");
}

TEST_F(PhysicsTest, ASolidColliderWatchingMeetsOnlyTheTriggersOfOtherObjects) {
    BoxCollider& watcher = Box(kZero, {2, 2, 2}, "Default");
    // A trigger on the watcher's own object overlaps it all the time and must not count.
    watcher.Owner().AddComponent<SphereCollider>([](SphereCollider& own) { own.isTrigger = true; });
    // A solid neighbour overlaps too, but only triggers are reported to a solid collider.
    Box({0.5f, 0, 0}, kOne, "Default");
    BoxCollider& zone = Box({-0.5f, 0, 0}, kOne, "Default");
    zone.isTrigger = true;
    // Boxes share one name, so the zone gets its own to be told apart in the trace.
    zone.Owner().SetName("Zone");
    std::string trace;
    watcher.OnTriggerEnter().Subscribe(&listener, [&](Collider& other) { trace += "+" + other.Name(); });
    Run(0.1f);
    EXPECT_EQ(trace, "+Zone");
}

} // namespace
} // namespace varnel
