/*
 * Checks the general helpers for rounding, flat directions, text, drawing, intersections, bounds,
 * visibility and child objects, then the two movers that keep state between calls. Much of the
 * weight lies on odd input: parallel lines, zero vectors, undefined enumerators, a null camera, a
 * zero duration. Helpers with an output parameter write to it on failure as well, and the tests
 * fix what it then holds.
 */
#include "Scripts/Core/Utilities/Utility.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Gizmos.h"
#include "Scripts/Core/Utilities/DebugDrawing.h"
#include "Scripts/Core/Utilities/LerpWithDuration.h"
#include "Scripts/Core/Utilities/MoveTowardsHandler.h"
#include "Scripts/Core/Utilities/SceneUtility.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using namespace Utility;

class UtilityTest : public WorldTest {};

TEST_F(UtilityTest, RoundingGoesHalfToEvenAndUpTowardsPositive) {
    struct Case {
        float value;
        int nearest;
        int up;
    };
    // 12.5 is 2.5 fives and goes to the even 2, giving 10; 17.5 is 3.5 fives and goes to 4, giving
    // 20. Rounding up moves towards positive numbers, so -7.5 becomes -5 and -4.9 becomes 0.
    for (const Case& c : {Case{12.5f, 10, 15}, {17.5f, 20, 20}, {-7.5f, -10, -5}, {0.1f, 0, 5}, {-4.9f, -5, 0}}) {
        EXPECT_EQ(RoundToMultipleOf5(c.value), c.nearest) << c.value;
        EXPECT_EQ(RoundUpToMultipleOf5(c.value), c.up) << c.value;
    }
    // A turn of -90 swaps x and z. The 135 case leaves the box as it is, which is what rounding
    // 1.5 quarter turns to the even 2 gives.
    EXPECT_EQ(RotateBoxSize({1, 2, 3}, 135), Vec3(1, 2, 3));
    EXPECT_EQ(RotateBoxSize({1, 2, 3}, -90), Vec3(3, 2, 1));
}

TEST_F(UtilityTest, FlatteningIgnoresHeightAndGivesNothingStraightUpOrDown) {
    // The difference is (0, 6, 3). Dropping the height leaves (0, 0, 3), which is normalised to
    // forward.
    EXPECT_EQ(FlatDirection({1, 0, 1}, {1, 7, 4}), kForward);
    EXPECT_EQ(FlatDirection({1, 0, 1}, {1, 7, 1}), kZero);
    EXPECT_NEAR(FlatAngle({1, 5, 0}, {0, -3, 2}), 90, 1e-4f);
    EXPECT_NEAR(FlatAngle({1, 0, 0}, {-2, 9, 0}), 180, 1e-4f);
    // Up has no horizontal part, so there is no angle to measure and the answer is 0.
    EXPECT_EQ(FlatAngle(kUp, kForward), 0);
}

TEST_F(UtilityTest, RomanNumeralsCoverOneToThreeThousandNineHundredNinetyNine) {
    EXPECT_EQ(ToRomanNumeral(1994), "MCMXCIV");
    EXPECT_EQ(ToRomanNumeral(3999), "MMMCMXCIX");
    EXPECT_EQ(ToRomanNumeral(4), "IV");
    // Numbers outside the range come back as plain digits.
    EXPECT_EQ(ToRomanNumeral(0), "0");
    EXPECT_EQ(ToRomanNumeral(4000), "4000");
    EXPECT_EQ(log.Count("Roman numeral conversion only supports numbers 1-3999. Input: 4000"), 1);
    EXPECT_EQ(ColoredBool(true), "<color=green>True</color>");
}

TEST_F(UtilityTest, AColourFromTextHashesItsUtf16UnitsAndSurvivesBadBytes) {
    // U+1F600 is the pair D83D DE00: hash 0x1B0D63, too dark, so brightened to 0.3.
    const Color astral = GetColorFromString("\xF0\x9F\x98\x80");
    EXPECT_NEAR(astral.r, 0.64101f, 1e-4f);
    EXPECT_NEAR(astral.g, 0.08417f, 1e-4f);
    EXPECT_NEAR(astral.b, 0.17482f, 1e-4f);
    // A lone FF byte is not valid UTF-8. It is read as U+FFFD, whose encoding is EF BF BD, so both
    // texts must give the same colour.
    const Color bad = GetColorFromString("ab\xFF");
    const Color replaced = GetColorFromString("ab\xEF\xBF\xBD");
    EXPECT_EQ(std::tie(bad.r, bad.g, bad.b), std::tie(replaced.r, replaced.g, replaced.b));
}

TEST_F(UtilityTest, APlaneIsDrawnAcrossItsNormalAndACurveFromEndToEnd) {
    // Set before Restart so that the new world starts in the editor, where the drawing helpers are
    // used.
    options.isEditor = true;
    Restart();
    // The normal is 3 long, which must not stretch the plane: the size (2, 4) reaches 1 either way
    // in y and 2 in z.
    DrawPlane({0, 2, 0}, {3, 0, 0}, {2, 4}, Colors::kGreen, true, true, 2);
    // The outline, both diagonals and one line each way, all in the plane x = 0 and within its size.
    ASSERT_EQ(Gizmos::Lines().size(), 8u);
    for (const Gizmos::Line& line : Gizmos::Lines())
        for (const Vec3 end : {line.from, line.to}) {
            EXPECT_NEAR(end.x, 0, 1e-5f);
            EXPECT_LE(std::abs(end.y - 2), 1 + 1e-5f);
            EXPECT_LE(std::abs(end.z), 2 + 1e-5f);
        }
    DrawQuadraticBezier({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 4, true);
    // The last argument switches drawing on, so this call adds nothing: 8 lines from the plane and
    // 4 from the first curve make 12. That curve's second line starts at t = 0.25, where x is 0.5
    // and y is 2 * 0.75 * 0.25 = 0.375.
    DrawQuadraticBezier({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 4, false);
    ASSERT_EQ(Gizmos::Lines().size(), 12u);
    EXPECT_EQ(Gizmos::Lines()[8].from, Vec3(0, 0, 0));
    EXPECT_EQ(Gizmos::Lines()[9].from, Vec3(0.5f, 0.375f, 0));
    EXPECT_EQ(Gizmos::Lines().back().to, Vec3(2, 0, 0));
}

TEST_F(UtilityTest, IntersectionsRefuseParallelLines) {
    Vec2 point;
    EXPECT_TRUE(LineIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, point));
    EXPECT_EQ(point, Vec2(1, 1));
    EXPECT_TRUE(LineIntersection({0, 0}, {1, 0}, {1, 0}, {1, 5}, point)) << "touching at an end";
    EXPECT_FALSE(LineIntersection({0, 0}, {2, 0}, {1, 0}, {3, 0}, point)) << "collinear";
    // A refusal resets the point to zero and does not leave the previous (1, 0) in it.
    EXPECT_EQ(point, Vec2(0, 0));
    // The lines meet at (1.5, 1.5), past the end of both segments.
    EXPECT_FALSE(LineIntersection({0, 0}, {1, 1}, {3, 0}, {2, 1}, point)) << "the lines meet beyond the segments";

    // LineLine treats its input as endless lines, so x = 5 is accepted although the first pair of
    // points ends at 1. For parallel lines it writes NaN where LineIntersection writes zero.
    EXPECT_TRUE(LineLine({0, 0}, {1, 0}, {5, -1}, {5, 1}, point));
    EXPECT_EQ(point, Vec2(5, 0));
    EXPECT_FALSE(LineLine({0, 0}, {1, 0}, {0, 1}, {1, 1}, point));
    EXPECT_TRUE(std::isnan(point.x) && std::isnan(point.y));

    Vec3 meeting;
    // Takes a point and a direction for each line: from (3, -2, 0), two steps along y reach (3, 0,
    // 0).
    EXPECT_TRUE(LineLineIntersection({0, 0, 0}, {1, 0, 0}, {3, -2, 0}, {0, 1, 0}, meeting));
    EXPECT_THAT(meeting, IsNear(Vec3(3, 0, 0)));
    EXPECT_FALSE(LineLineIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 1, 0}, meeting)) << "skew";
    EXPECT_EQ(meeting, kZero);
}

TEST_F(UtilityTest, AxisDirectionsTurnAndReverse) {
    for (const auto& [direction, name] : kEnumerators<AxisDirection>) {
        // Angle and vector have to describe the same direction, so turning forward by the angle
        // must give the vector.
        EXPECT_THAT(Euler(0, ToAngle(direction), 0) * kForward, IsNear(ToVector3(direction))) << name;
        EXPECT_EQ(ToVector3(Reversed(direction)), -ToVector3(direction)) << name;
        EXPECT_EQ(axisDirectionAngle(static_cast<int>(ToAngle(direction))), direction) << name;
    }
    // A value that no enumerator has: ToVector3 answers with zero, ToAngle throws.
    const auto undefined = static_cast<AxisDirection>(7);
    EXPECT_EQ(ToVector3(undefined), kZero);
    EXPECT_THROW((void)ToAngle(undefined), std::invalid_argument);
}

TEST_F(UtilityTest, BoundsAreAnOffsetFromTheObjectAndAlwaysHoldIt) {
    const SceneObject& empty = Spawn(R"({"position": [4, 5, 6]})");
    const Bounds none = CalculateBounds(empty);
    EXPECT_EQ(none.center, kZero);
    EXPECT_EQ(none.size, kZero);

    SceneObject& crate = Spawn(R"({"template": "FX_LocationIndicator", "position": [10, 0, 0]})");
    const Bounds box = CalculateBounds(crate);
    EXPECT_GT(box.size.y, 0);
    // The centre is relative to the object, so its position is added to get world bounds, which
    // must then contain the object.
    EXPECT_TRUE(Bounds(box.center + crate.Position(), box.size).Contains(crate.Position()));
    crate.SetRotation(Euler(0, 45, 0));
    // The local size must not change with the object's rotation, and the next check makes sure
    // that measuring leaves that rotation in place.
    EXPECT_THAT(CalculateLocalBounds(crate).size, IsNear(box.size));
    EXPECT_THAT(EulerAngles(crate.Rotation()), IsNear(Vec3(0, 45, 0), 0.01f));
}

TEST_F(UtilityTest, OnlyPointsInFrontAndInsideTheViewportAreVisible) {
    const Handle<Camera> camera = Spawn(R"({"components": {"Camera": {}}})").GetComponent<Camera>();
    Step();
    // With true as the last argument the viewport's edges are ignored, but a point behind the
    // camera is still not visible.
    EXPECT_TRUE(IsPointVisible(camera, {0, 0, 10}, false));
    EXPECT_FALSE(IsPointVisible(camera, {0, 0, -10}, true));
    EXPECT_FALSE(IsPointVisible(camera, {0, 1000, 10}, false));
    EXPECT_TRUE(IsPointVisible(camera, {0, 1000, 10}, true));
    EXPECT_FALSE(IsPointVisible(nullptr, {0, 0, 10}, false));
    EXPECT_TRUE(log.Contains("Camera is null"));
}

TEST_F(UtilityTest, GenerateParentReplacesOrKeepsTheChild) {
    SceneObject& root = Spawn("{}");
    SceneObject& first = GenerateParent(root, "Effects", false);
    // Marks the first child, so that a position of zero further down shows the second one is new.
    first.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(&GenerateParent(root, "Effects", true), &first);
    const Handle<SceneObject> firstHandle = first;
    SceneObject& second = GenerateParent(root, "Effects", false);
    // The old child is gone as soon as the call returns, without a Step.
    EXPECT_FALSE(firstHandle);
    EXPECT_EQ(second.LocalPosition(), kZero);
    EXPECT_EQ(FindParent(root, "Effects").Get(), &second);

    EXPECT_FALSE(FindParent(root, "Missing"));
    EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(UtilityTest, InterpolationReachesTheEndOnTheStepThatReachesTheDuration) {
    LerpWithDuration lerp;
    EXPECT_TRUE(lerp.Finished());
    // Steps of 0.02 s cover 0.4 of the way each: 4, then 8. The third passes 0.05 s and is held at
    // 10.
    lerp.StartLerp(0, 10, 0.05f);
    std::vector<float> values;
    for (int step = 0; step < 3; ++step) {
        EXPECT_FALSE(lerp.Finished());
        lerp.FixedUpdate();
        values.push_back(lerp.CurrentValue());
    }
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(0.001f), {4.0f, 8.0f, 10.0f}));
    EXPECT_TRUE(lerp.Finished());

    Vector3LerpWithDuration move;
    // A duration of zero must end at the target on the first step, not produce an invalid
    // fraction.
    move.StartLerp(kZero, {0, 0, 2}, 0);
    move.FixedUpdate();
    EXPECT_TRUE(move.Finished());
    EXPECT_EQ(move.CurrentValue(), Vec3(0, 0, 2));
}

TEST_F(UtilityTest, APointLandsOnItsTargetAndSaysSoOnTheNextCall) {
    const SceneObject& owner = Spawn("{}");
    MoveTowardsHandler handler(4, 0);
    int arrivals = 0;
    handler.OnTargetReached.Subscribe(&owner, [&] { ++arrivals; });
    handler.SetTarget({0, 0, 5});
    handler.Update(1);
    EXPECT_EQ(handler.GetCurrentPosition(), Vec3(0, 0, 4));
    // One unit is left and the speed allows four, so the point stops on the target. The event
    // waits for the next call, which finds it already there.
    handler.Update(1);
    EXPECT_EQ(handler.GetCurrentPosition(), Vec3(0, 0, 5));
    EXPECT_EQ(arrivals, 0);
    handler.Update(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(handler.IsMoving());

    // A negative speed must not drive the point away from its target: it stays at 5 and still
    // counts as moving.
    handler.SetMoveSpeed(-2);
    handler.SetTarget({0, 0, 9});
    handler.Update(1);
    EXPECT_TRUE(handler.IsMoving());
    EXPECT_EQ(handler.GetCurrentPosition(), Vec3(0, 0, 5));
}

} // namespace
} // namespace varnel
