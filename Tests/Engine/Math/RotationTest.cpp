/*
 * Pins down the sign, order and range of rotation angles and the values of curves between and
 * beyond their keys. The rotations are checked by turning known directions, so a change of
 * convention fails here instead of showing as a wrongly turned object.
 */
#include "Engine/Math/Rotation.h"

#include "Engine/Math/Curve.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

TEST(RotationTest, TurnsAreLeftHandedWithRollThenPitchThenYaw) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(kDown));
    // Roll takes right to up, pitch takes up to forward and yaw takes forward back to right. In
    // the opposite order the result would be left.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4);
    EXPECT_THAT(EulerAngles(Euler(20, 250, 330)), IsNear({20, 250, 330}));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the whole turn is given
    // to yaw. Precision is poor there, hence the wider tolerance.
    EXPECT_THAT(EulerAngles(Euler(90, 40, 0)), IsNear(Vec3(90, 40, 0), 0.1f));
}

TEST(RotationTest, DegenerateDirectionsGiveUsableRotations) {
    // Up and down are parallel to the usual up vector, and exactly opposite directions have no
    // single turning axis. Both cases would give a zero cross product.
    for (const Vec3 direction : {kUp, kDown, -kForward, Vec3(1, 2, 3)}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(Normalized(direction)));
        EXPECT_THAT(FromToRotation(-direction, direction) * -direction, IsNear(direction));
    }
    EXPECT_EQ(LookRotation(kZero), kIdentity);
    EXPECT_EQ(Normalized(kZero), kZero);
}

TEST(CurveTest, IsStraightWithoutSlopesAndLevelBeyondItsEnds) {
    EXPECT_NEAR(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f, 1e-4);
    // The eased curve is 3t² - 2t³: at 0.25 it gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f, 1e-4);
    EXPECT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(-5), 10);
    EXPECT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(3), 20);
}

} // namespace
} // namespace varnel
