/*
 * Parses short arithmetic texts into formulas of one variable x and checks their values, the texts
 * that must be refused and the independence of copies. A refused text shows in two ways: Error is
 * not empty and Evaluate gives no value. A valid text can still give no value for a particular x.
 */
#include "Engine/Formula/Formula.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varnel {
namespace {

struct Case {
    const char* text;
    double x;
    double expected;
};

TEST(FormulaTest, FollowsTheLanguagesPrecedenceAndFunctions) {
    // Each row is text, x and expected value. Powers group from the right, so 2 ^ 3 ^ 2 is 2 ^ 9 =
    // 512, and bind tighter than a leading minus, so -2 ^ 2 is -4. Halves round to the even
    // neighbour: round(2.5) + round(3.5) is 2 + 4 = 6, not 7.
    const Case cases[] = {
        {"1 + 2 * 3", 0, 7},
        {"10 - 4 - 3", 0, 3},
        {"2 ^ 3 ^ 2", 0, 512},
        {"-2 ^ 2", 0, -4},
        {"2 ^ -2", 0, 0.25},
        {"7 % 3 + 1", 0, 2},
        {"-7 % 3", 0, -1},
        {"12 / 4 / 3", 0, 1},
        {"(1 + 2) * 3", 0, 9},
        {"x * 2 + 1", 4, 9},
        {"x ^ 2", -3, 9},
        {"-x", 5, -5},
        {"sqrt(x) * 2", 16, 8},
        {"floor(2.7) + ceil(2.1)", 0, 5},
        {"round(2.5) + round(3.5)", 0, 6},
        {"R(3.14159, 2)", 0, 3.14},
        {"L(8, 2)", 0, 3},
        {"sin(0) + cos(0) + tan(0)", 0, 1},
        {"0.5*x + 6", 24, 18},
    };
    for (const Case& c : cases) {
        const Formula formula(c.text);
        // The error is asserted first, so that a text that fails to parse is reported with its
        // message.
        ASSERT_EQ(formula.Error(), "") << c.text;
        const std::optional<double> value = formula.Evaluate(c.x);
        ASSERT_TRUE(value) << c.text;
        EXPECT_NEAR(*value, c.expected, 1e-9) << c.text;
    }
}

TEST(FormulaTest, TextsOutsideTheLanguageAndNonFiniteResultsFail) {
    for (const char* text : {"", "1 +", "x = 3", "x == 3", "1 < 2", "1 ? 2 : 3", "_pi", "exp(1)", "y + 1", "2 $ 3"}) {
        Formula formula;
        EXPECT_FALSE(formula.SetText(text)) << text;
        EXPECT_FALSE(formula.Evaluate(1)) << text;
        EXPECT_NE(formula.Error(), "") << text;
    }
    // These parse well and fail only for the given x: at 0 they divide by zero, take the root of
    // -1 and take the logarithm of 0.
    for (const char* text : {"1 / x", "sqrt(x - 1)", "L(x, 1)"}) {
        const Formula formula(text);
        EXPECT_FALSE(formula.Evaluate(0)) << text;
    }
}

TEST(FormulaTest, ACopyEvaluatesOnItsOwn) {
    Formula original("x + 1");
    const Formula copy = original;
    // Changing the original after the copy shows that they share no parsed state: at 2 the copy
    // still gives 3, the original 20.
    original.SetText("x * 10");
    EXPECT_EQ(copy.Evaluate(2), 3);
    EXPECT_EQ(original.Evaluate(2), 20);
}

} // namespace
} // namespace varnel
