/*
 * Pins down the results of the vector, speed and sight helpers and of CharacterRotator, using
 * inputs whose answers can be worked out by hand. Helpers that take a Rigidbody write the new
 * velocity back to it, while the vector versions return theirs. The rotation tests depend on time,
 * so their fixture fixes the frame length first.
 */
#include "Scripts/Core/Utilities/PhysicsUtility.h"

#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Utilities/CharacterRotator.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using namespace PhysicsUtility;

class PhysicsUtilityTest : public WorldTest {
protected:
    // Without gravity the velocity stays as given until the function under test changes it.
    Rigidbody& Body(Vec3 velocity, bool kinematic = false) {
        Rigidbody& body = *Spawn(R"({"components": {"Rigidbody": {"useGravity": false}}})").GetComponent<Rigidbody>();
        body.SetKinematic(kinematic);
        body.SetVelocity(velocity);
        return body;
    }
};

TEST_F(PhysicsUtilityTest, TurningKeepsTheSpeedAndNeverOvershoots) {
    // A quarter turn or more away turns by the whole rate; closer, in proportion.
    EXPECT_THAT(SmoothChangeXZOnlyByRotating({0, 3, 10}, {10, 0, 0}, 30), IsNear(Vec3(5, 3, 8.660f)));
    // The target lies 45 degrees to the left, half of a quarter turn, so half of the rate of 90 is
    // used and the turn ends exactly on it.
    EXPECT_THAT(SmoothChangeXZOnlyByRotating({0, 0, 10}, {-1, 0, 1}, 90), IsNear(Vec3(-7.071f, 0, 7.071f)));
    // Straight behind counts as clockwise.
    EXPECT_THAT(SmoothChangeXZOnlyByRotating({0, 0, 10}, {0, 0, -1}, 90), IsNear(Vec3(10, 0, 0)));

    Rigidbody& body = Body({0, -2, 10});
    // The target's length of 5 plays no part: the horizontal speed stays 10 and the fall stays -2.
    SmoothChangeVelocityByRotating(body, {0, 0, -5}, 45);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(7.071f, -2, 7.071f)));
}

TEST_F(PhysicsUtilityTest, SpeedLimitsClampTheFallFirst) {
    Rigidbody& body = Body({30, -80, 40});
    // The fall is cut from -80 to -50, and the horizontal speed of 50 to 20, which scales (30, 40)
    // by 0.4 to (12, 16).
    ClampSpeed(body, Vec2(-50, 30), 20.0f);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(12, -50, 16)));

    ClampSpeed(body);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(12, -45, 16))) << "the tuning's limits";

    Rigidbody& held = Body({30, -80, 40}, true);
    // This function leaves a kinematic body alone, whereas ClampSpeed below changes its velocity
    // all the same.
    ClampXZAndYSpeed(held, 1, -1, 1);
    EXPECT_EQ(held.Velocity(), Vec3(30, -80, 40));
    ClampSpeed(held, Vec2(-50, 30), 20.0f);
    EXPECT_THAT(held.Velocity(), IsNear(Vec3(12, -50, 16)));

    Rigidbody& free = Body({30, -80, 40});
    ClampXZAndYSpeed(free, 5, -10, 10);
    EXPECT_THAT(free.Velocity(), IsNear(Vec3(3, -10, 4)));
}

TEST_F(PhysicsUtilityTest, AnglesAndVectors) {
    // The result is the signed angle plus 180, so equal directions give 180 and opposite ones 360.
    EXPECT_FLOAT_EQ(AngleIn360(kForward, kForward, kUp), 180);
    EXPECT_FLOAT_EQ(AngleIn360(kForward, -kForward, kUp), 360);
    EXPECT_FLOAT_EQ(AngleIn360(Vec2(1, 0), Vec2(0, 1)), 270);
    EXPECT_EQ(ModifyXZMagnitude({0, 5, 0}, 3), Vec3(0, 5, 0));
    // The whole vector is scaled until its horizontal part has the wanted length: (3, 4) is 5
    // long, so the factor is 2 and the height doubles too. With no horizontal part, as above, the
    // vector is returned unchanged.
    EXPECT_THAT(ModifyXZMagnitude({3, 1, 4}, 10), IsNear(Vec3(6, 2, 8)));
    EXPECT_FLOAT_EQ(GetAngleToPlane({1, 1, 0}, kUp), 45);
    EXPECT_FLOAT_EQ(GetAngleToPlane(kZero, kUp), 90);
    EXPECT_FLOAT_EQ(GetSpeedInDirection({3, 4, 0}, kZero), 0);
    EXPECT_THAT(RotateVector(kRight, kUp, 90), IsNear(-kForward));
    EXPECT_THAT(RotateAroundNormal(kForward, kRight, 90), IsNear(kRight)) << "turns like every other rotation";
    EXPECT_THAT(GetPerpendicular2(kZero, kUp), IsNear(kForward));
    EXPECT_THAT(GetPerpendicularForce({0, 10, 0}, {0, 0, -10}, {0, 7, 1}), IsNear(Vec3(0, -1, 1)));
    EXPECT_THAT(GetPerpendicularForce({0, 0, 0}, {0, 0, -10}, {0, 7, 1}), IsNear(Vec3(0, 0, 1))) << "level";
    // The direction is random, so the test checks just that it is at right angles to the input.
    EXPECT_NEAR(Dot(RandomOrthogonal(kUp), kUp), 0, 1e-5f);
}

TEST_F(PhysicsUtilityTest, FieldOfViewIgnoresHeight) {
    const SceneObject& eye = Spawn("{}");
    float measured = 0;
    const auto at = [](float degrees, float height) { return Euler(0, degrees, 0) * Vec3(0, 0, 10) + kUp * height; };
    // The limit applies to each side, so 59 passes and -61 fails with a limit of 60. The measured
    // angle has no sign and is written on failure too.
    EXPECT_TRUE(InFOV(eye, at(59, 30), 60, measured));
    EXPECT_NEAR(measured, 59, 0.01f);
    EXPECT_FALSE(InFOV(eye, at(-61, -5), 60, measured));
    EXPECT_NEAR(measured, 61, 0.01f);
    // A point at the eye itself has no direction and counts as seen, even with a limit of 0.
    EXPECT_TRUE(InFOV(eye, kZero, 0, measured));
}

TEST_F(PhysicsUtilityTest, LineOfSightNeedsTheTargetToBeTheFirstHit) {
    const SceneObject& observer = Spawn("{}");
    // Stands at the same place as the target below but has no collider, so the ray finds nothing
    // to hit.
    const SceneObject& bare = Spawn(R"({"position": [0, 0, 10]})");
    SceneObject& target = Spawn(R"({"position": [0, 0, 10], "components": {"SphereCollider": {}}})");
    Step();
    EXPECT_FALSE(HasLineOfSight(observer, bare, LayerMask::All())) << "nothing hit";
    EXPECT_TRUE(HasLineOfSight(observer, target, LayerMask::All()));
    // Halfway to the target, this box becomes the first hit and blocks the view.
    Spawn(R"({"position": [0, 0, 5], "components": {"BoxCollider": {}}})");
    Step();
    EXPECT_FALSE(HasLineOfSight(observer, target, LayerMask::All()));
}

class CharacterRotatorTest : public WorldTest {
protected:
    CharacterRotatorTest() {
        // Ten frames a second make a frame 0.1 s long. The Step puts that length in force before
        // the tests call the rotator directly.
        framesPerSecond = 10;
        Step();
    }

    SceneObject& body = Spawn("{}");
};

TEST_F(CharacterRotatorTest, TurnsAtMostTheRateAndSaysWhenItFaces) {
    const Vec3 tenDegrees = Euler(0, 10, 0) * kForward;
    // 90 degrees a second allow 9 degrees in this frame, one short of the target, so the answer is
    // false. At 200 the allowance is 20, and the turn stops at 10.
    EXPECT_FALSE(CharacterRotator::RotateToDirection(body, tenDegrees, 90));
    EXPECT_NEAR(EulerAngles(body.Rotation()).y, 9, 0.01f);
    body.SetRotation(kIdentity);
    EXPECT_TRUE(CharacterRotator::RotateToDirection(body, tenDegrees, 200));
    EXPECT_NEAR(EulerAngles(body.Rotation()).y, 10, 0.01f);
}

TEST_F(CharacterRotatorTest, NoDirectionKeepsTheRotation) {
    const Quat start = Euler(0, 30, 0);
    body.SetRotation(start);
    // With no usable direction the rotator reports true, so a caller that waits for the turn to
    // finish is not held up.
    EXPECT_TRUE(CharacterRotator::RotateToPoint(body, {0.03f, 0, 0}, 90));
    EXPECT_TRUE(log.Contains("Target point too close to determine direction, rotation stopped"));
    EXPECT_TRUE(CharacterRotator::RotateToDirection(body, kZero, 90));
    EXPECT_TRUE(log.Contains("Target direction is zero vector, rotation stopped"));

    EXPECT_LT(Angle(CharacterRotator::LerpLookTowardsDirection(body, kZero), start), 0.01f);
    CharacterRotator::LerpLookTowardsTarget(body, body.Position());
    CharacterRotator::RotateTowardsDirection(body, kZero);
    CharacterRotator::LookTowardsDirection(body, kZero);
    PhysicsUtility::LookTowardsDirection(body, kZero);
    EXPECT_LT(Angle(body.Rotation(), start), 0.01f);
}

TEST_F(CharacterRotatorTest, BlendsAShareOfTheWay) {
    // The object turns by 25 * 0.02 = 0.5 of the way, while the returned rotation is the full
    // target, not the blend.
    const Quat target = CharacterRotator::LerpLookTowardsDirection(body, kRight, 25);
    EXPECT_LT(Angle(target, Euler(0, 90, 0)), 0.01f);
    EXPECT_NEAR(EulerAngles(body.Rotation()).y, 45, 0.5f) << "half of the way in one step of 0.02 s";
    CharacterRotator::RotateTowardsTarget(body, {0, 0, -10}, 50);
    EXPECT_NEAR(EulerAngles(body.Rotation()).y, 50, 0.5f) << "5 degrees in a frame of 0.1 s";
}

} // namespace
} // namespace varnel
