/*
 * Checks the geometry that places a swing's anchor from the player's velocity and height. The
 * static helpers are tested one by one, then the asset that combines them: a speed table gives the
 * horizontal distance, rules per speed band adjust the flight angle, and the room above the ground
 * may shorten the distance. Calculate returns the anchor and leaves the figures it used in the
 * asset, where the tests read them. Formulas and the hand tools that sample the table are covered
 * at the end.
 */
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Player/Swing/Pendulum/PendulumPointCalculatorProcessingSO.h"
#include "Tests/Scripts/Player/Swing/SwingTestCity.h"

namespace varnel {
namespace {

using Calculator = PendulumPointCalculator;

class PendulumPointCalculatorTest : public SwingWorldTest {
protected:
    // Takes the asset's fields as JSON text and restarts with that asset alone, so tests call it
    // before they spawn a ground or a player.
    PendulumPointCalculatorProcessingSO& Points(std::string_view fields) {
        Restart(
            fmt::format(R"([{{"$type": "PendulumPointCalculatorProcessingSO", "$name": "TestPoints", {}}}])", fields));
        return *Assets().Load<PendulumPointCalculatorProcessingSO>("TestPoints");
    }

    // The lowest height above the player at which an anchor may stand: the configured minimum plus
    // a margin of 0.1.
    float MinimumHeight() const { return GameConfiguration::Instance().MinimumSwingHeight + 0.1f; }
};

TEST_F(PendulumPointCalculatorTest, FlightAndRopeAngles) {
    // The flight angle is measured downwards from the horizontal, so level is 0 and a straight
    // fall is 90. A body at rest counts as level.
    EXPECT_FLOAT_EQ(Calculator::GetAngleFromVelocity({10, 0, 0}), 0);
    EXPECT_FLOAT_EQ(Calculator::GetAngleFromVelocity({0, -10, 0}), 90);
    EXPECT_NEAR(Calculator::GetAngleFromVelocity({10, -10, 0}), 45, 1e-4f);
    EXPECT_FLOAT_EQ(Calculator::GetAngleFromVelocity({}), 0);

    // With the rope at angle a from the vertical and the anchor d ahead, the swing's bottom lies d
    // * tan(a / 2) below its start. Ground h below therefore limits a to 2 * atan(h / d): 90
    // degrees for 20 and 20, 28.1 for 40 and 10. Of these cases the result is true only for the
    // limit below 90; a zero distance gives false.
    float maxAngle = 0;
    EXPECT_FALSE(Calculator::GetMaxAngle(20, 20, maxAngle));
    EXPECT_NEAR(maxAngle, 90, 1e-3f);
    EXPECT_TRUE(Calculator::GetMaxAngle(40, 10, maxAngle));
    EXPECT_NEAR(maxAngle, 2 * Degrees(std::atan(10.0f / 40)), 1e-3f);
    EXPECT_FALSE(Calculator::GetMaxAngle(0, 10, maxAngle));
    EXPECT_FALSE(Calculator::GetMaxAngle(0, 0, maxAngle));

    // The widest distance whose swing bottom just clears the ground gives that angle back.
    EXPECT_NEAR(Calculator::CalculateMaxDistance(30, 10), 10 / std::tan(Radians(15)), 1e-3f);
    // At angle 0 the tangent is 0 and the distance has no bound. That case also logs one error,
    // which is taken out of the log here.
    EXPECT_TRUE(std::isinf(Calculator::CalculateMaxDistance(0, 10)));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(PendulumPointCalculatorTest, TheAnchorStandsAtTheRopeAngleAndNeverTooLow) {
    SceneObject& player = Spawn(R"({"position": [0, 50, 0]})");
    const Calculator calculator;
    EXPECT_THAT(calculator.Calculate(player, 45, 20), IsNear(Vec3(0, 70, 20)));
    // At and beyond both ends of the range, and just short of 90, the anchor keeps its distance of
    // 20 and falls back to the minimum height.
    for (const float angle : {0.0f, -10.0f, 89.99f, 90.0f})
        EXPECT_THAT(calculator.Calculate(player, angle, 20), IsNear(Vec3(0, 50 + MinimumHeight(), 20), 0.01f)) << angle;
}

TEST_F(PendulumPointCalculatorTest, TheVelocityKeepsItsTangentialPart) {
    // Hanging right below the anchor, motion along a tangent is kept, and that along the tangent compared against
    // goes when its signed dot product loses.
    EXPECT_THAT(Calculator::GetPendulumVelocity({0, 0, 10}, {0, 0, 0}, {0, 10, 0}), IsNear(Vec3(0, 0, 10)));
    EXPECT_THAT(Calculator::GetPendulumVelocity({-10, 0, 0}, {0, 0, 0}, {0, 10, 0}), IsNear(Vec3(-10, 0, 0)));
    // Both x and z are square to this rope, yet only the 4 along z is left: the result follows a
    // single tangent and is not the full projection, which would keep the 3 as well.
    EXPECT_THAT(Calculator::GetPendulumVelocity({3, 0, 4}, {0, 0, 0}, {0, 10, 0}), IsNear(Vec3(0, 0, 4)));
    // Level with the anchor, a fall is tangential and motion towards the anchor is not.
    EXPECT_THAT(Calculator::GetPendulumVelocity({0, -5, 0}, {0, 0, 0}, {10, 0, 0}), IsNear(Vec3(0, -5, 0)));
    // This motion points straight at the anchor, so nothing of it is tangential.
    EXPECT_NEAR(Length(Calculator::GetPendulumVelocity({5, 0, 0}, {0, 0, 0}, {10, 0, 0})), 0, 1e-4f);
    // Right above the anchor too.
    EXPECT_THAT(Calculator::GetPendulumVelocity({0, 0, -10}, {0, 10, 0}, {0, 0, 0}), IsNear(Vec3(0, 0, -10)));
}

TEST_F(PendulumPointCalculatorTest, TheSpeedTableAndTheAngleRulesChooseTheAnchor) {
    // Two speed bands that share the value 10 show that rules of several bands can act in turn.
    // Within a band the first rule that matches decides. The disabled rule would match 45 degrees
    // and set it to 0, so the 45 expected below also shows that it is skipped.
    PendulumPointCalculatorProcessingSO& points = Points(R"(
        "_speedCalculations": [
            {"threshold": 100, "formula": {"Equation": "x * 2"}},
            {"threshold": 50, "formula": {"Equation": "x + 20"}},
            {"threshold": 5, "formula": {"Equation": "1000"}}],
        "_processings": [
            {"SpeedRange": [0, 10], "PendulumPointCalculatorProcessings": [
                {"_velocityAngle": {"_comparison": "GreaterThan", "_value": 80}, "_modification": "NinetyMinus"},
                {"_velocityAngle": {"_comparison": "GreaterThan", "_value": 0}, "_modification": "Default"},
                {"_velocityAngle": {"_comparison": "GreaterThan", "_value": 0}, "_modification": "SetTo",
                 "setToValues": [{"value": 30}]}]},
            {"SpeedRange": [10, 20], "PendulumPointCalculatorProcessings": [
                {"disabled": true, "_velocityAngle": {"_comparison": "GreaterThan", "_value": 0},
                 "_modification": "SetTo"},
                {"_velocityAngle": {"_comparison": "LessThan", "_value": 20}, "_modification": "SetTo"}]}])");
    // The box is 1 high and centred at -0.5, so its top is at 0 and the distance to the ground
    // equals the player's height.
    Spawn(R"({"layer": "Ground", "components": {"BoxCollider": {"size": [1000, 1, 1000], "center": [0, -0.5, 0]}}})");
    SceneObject& player = Spawn(R"({"position": [0, 200, 0]})");
    Step();

    // The last entry whose threshold exceeds the speed decides: 10 + 20 ahead.
    const Vec3 fast = points.Calculate(player, {0, -10, 10});
    // The table is read with the horizontal speed of 10; the full speed of about 14.1 would give
    // 34.1.
    EXPECT_FLOAT_EQ(points.DistUsedToCalculate(), 30);
    EXPECT_FLOAT_EQ(points.P2G(), 200);
    // At exactly 10 both bands apply: 45 is kept by Default, which hides SetTo; the second band's rule then sees 45.
    EXPECT_FLOAT_EQ(points.Angle(), 45);
    EXPECT_THAT(fast, IsNear(Vec3(0, 230, 30), 0.01f));

    // Falling nearly straight down: 90 minus the angle, then the second band is out of range.
    std::ignore = points.Calculate(player, {0, -30, 1});
    // The flight angle is about 88.1, over the rule's 80, which leaves a rope angle of about 1.9.
    EXPECT_NEAR(points.Angle(), 90 - Calculator::GetAngleFromVelocity({0, -30, 1}), 1e-4f);

    // SetTo without values gives 0, for which the anchor stands at the minimum height.
    const Vec3 flat = points.Calculate(player, {0, -1, 15});
    // The flight angle is about 3.8, under the limit of 20, and a speed of 15 lies in the second
    // band only.
    EXPECT_FLOAT_EQ(points.Angle(), 0);
    EXPECT_NEAR(flat.y, 200 + MinimumHeight(), 1e-3f);
}

TEST_F(PendulumPointCalculatorTest, NearTheGroundTheDistanceShrinksToAllowATwentyDegreeRope) {
    PendulumPointCalculatorProcessingSO& points =
        Points(R"("_speedCalculations": [{"threshold": 100, "formula": {"Equation": "200", "Clamp": [0, 500]}}])");
    Spawn(R"({"layer": "Ground", "components": {"BoxCollider": {"size": [1000, 1, 1000], "center": [0, -0.5, 0]}}})");
    SceneObject& player = Spawn(R"({"position": [0, 10, 0]})");
    Step();
    // At distance 200 and height 10 the limit would be 2 * atan(10 / 200), about 5.7 degrees. As
    // that is under 20, the distance is cut to 10 / tan(10 degrees), about 56.7.
    std::ignore = points.Calculate(player, {0, -10, 10});
    EXPECT_TRUE(points.UsingMaxAngle());
    EXPECT_NEAR(points.DistUsedToCalculate(), Calculator::CalculateMaxDistance(20, 10), 1e-3f);
}

TEST_F(PendulumPointCalculatorTest, AFormulaThatCannotBeEvaluatedCountsAsZeroWithinItsRange) {
    // Every formula is evaluated at x = 4. The range applies after the evaluation: a division by
    // zero counts as 0 and is then raised to the lower bound of 2.
    const auto evaluate = [](std::string equation, Vec2 clamp) {
        MathFormula formula;
        formula.Equation = std::move(equation);
        formula.Clamp = clamp;
        return formula.GetResult(4);
    };
    EXPECT_FLOAT_EQ(evaluate("x * 3", {0, 1000}), 12);
    EXPECT_FLOAT_EQ(evaluate("x * 3", {0, 10}), 10);
    EXPECT_FLOAT_EQ(evaluate("x +", {0, 1000}), 0);
    EXPECT_FLOAT_EQ(evaluate("1 / (x - 4)", {2, 1000}), 2);
    // The option is set before the restart so that the new run is an editor run, in which the
    // formula is logged with its numbers filled in.
    options.isEditor = true;
    Restart();
    EXPECT_FLOAT_EQ(evaluate("x*x + 1", {0, 1000}), 17);
    EXPECT_TRUE(log.Contains("4*4 + 1 = 17"));
    MathFormula curve;
    // With the curve switched on, the result is read from it instead of an equation: 4 is halfway
    // from 0 to 8, hence 0.5.
    curve.UseCurve = true;
    curve.Curve = Curve::Linear(0, 0, 8, 1);
    EXPECT_FLOAT_EQ(curve.GetResult(4), 0.5f);
}

} // namespace
} // namespace varnel

namespace varnel {
namespace {

TEST_F(PendulumPointCalculatorTest, TheHandToolsSampleTheSpeedTableAndShowTheAnchorAtADistance) {
    PendulumPointCalculatorProcessingSO& points =
        Points(R"("_speedCalculations": [{"threshold": 100, "formula": {"Equation": "2*x"}}],
            "_angle": 45, "_dist": 20, "transform": "PlayerTransform")");
    // Three samples from 0 to 10 fall at 0, 5 and 10. The keys carry the slope of 2, so values
    // between them stay on the line, 15 at 7.5. Table entry 1 does not exist and gives an empty
    // curve.
    const Curve curve = points.SampleSpeedCurve(0, 0, 10, 3);
    ASSERT_EQ(curve.keys.size(), 3u);
    EXPECT_FLOAT_EQ(curve.keys[1].time, 5);
    EXPECT_FLOAT_EQ(curve.keys[1].value, 10);
    EXPECT_FLOAT_EQ(curve.keys[0].outSlope.value_or(0), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(7.5f), 15);
    EXPECT_TRUE(points.SampleSpeedCurve(1, 0, 10, 3).keys.empty());

    // No player is stored in the variable yet, for which the tool returns zero. With one at height
    // 1, 45 degrees and a distance of 20 give 1 + 20 = 21.
    EXPECT_THAT(points.CalculatePoint(), IsNear(kZero));
    SceneObject& player = Spawn(R"({"position": [0, 1, 0]})");
    Assets().Load<TransformVariable>("PlayerTransform")->SetValue(player);
    EXPECT_THAT(points.CalculatePoint(), IsNear(Vec3(0, 21, 20)));

    EXPECT_FLOAT_EQ(Calculator::GetMinAllowedDot(0), 0.2f);
    EXPECT_FLOAT_EQ(Calculator::GetMinAllowedDot(15), 0.5f);
    EXPECT_FLOAT_EQ(Calculator::GetMinAllowedDot(40), 0.8f);
    // A rope at 60 degrees above the horizontal that spans 10 is 10 / cos(60) = 20 long and rises
    // 17.3, so the swing's bottom lies 2.7 below the start.
    EXPECT_NEAR(Calculator::CalculateP2G(Radians(60), 10), (1 - std::sin(Radians(60))) * 20, 1e-4f);
}

} // namespace
} // namespace varnel
