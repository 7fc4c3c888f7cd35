#pragma once

#include "Engine/Formula/Formula.h"
#include "Engine/Math/Curve.h"
#include "Engine/Objects/Reflect.h"

namespace varnel {

/// An authored function of one number: a curve, or an equation in x (see Formula for its language) whose result is
/// clamped into a range.
struct MathFormula {
    bool UseCurve = false;
    varnel::Curve Curve;
    std::string Equation;
    /// The lower and the upper bound of an equation's result.
    Vec2 Clamp{0, 1000};

    [[nodiscard]] float GetResult(float x) const { return UseCurve ? Curve.Evaluate(x) : Evaluate(x); }
    /// An equation that cannot be evaluated, or whose result is not finite, counts as 0 before the clamp. The
    /// equation compiles on first use and again whenever its text has changed.
    [[nodiscard]] float Evaluate(float x) const;
    /// Replaces the curve by `samples` keys of the equation, evenly from `start` to `end`, with smooth slopes. Fewer
    /// than one sample leaves the curve empty.
    void SampleIntoCurve(float start, float end, int samples);

private:
    /// The equation with every x replaced by the number.
    [[nodiscard]] std::string Substituted(float x) const;

    mutable Formula _compiled;

    VARNEL_RECORD(MathFormula, UseCurve, Curve, Equation, Clamp)
};

} // namespace varnel
