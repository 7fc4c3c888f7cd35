#pragma once

#include "Engine/Core/Enums.h"
#include "Scripts/Core/Utilities/ComparisonSelector.h"
#include "Scripts/Player/Swing/Pendulum/MathFormula.h"

namespace varnel {

VARNEL_DEFINE_ENUM(PendulumCalculationMethod, DistanceAndAngle)
/// What an angle rule does to the rope angle: keep it, take 90 minus it, negate it, or pick one of its values.
VARNEL_DEFINE_ENUM(PendulumCalculationModification, Default, NinetyMinus, Inverse, SetTo)

/// An angle in degrees, picked with a chance in proportion to its weight.
struct WeightedValue {
    float value = 0;
    float weight = 1;

    VARNEL_RECORD(WeightedValue, value, weight)
};

/// An authored rule that turns the flight angle into a rope angle.
struct PendulumPointCalculatorProcessing {
    /// Whether the rule applies to the current angle.
    ComparisonSelector _velocityAngle;
    PendulumCalculationMethod _method = PendulumCalculationMethod::DistanceAndAngle;
    PendulumCalculationModification _modification = PendulumCalculationModification::Default;
    bool disabled = false;
    std::vector<WeightedValue> setToValues;

    [[nodiscard]] PendulumCalculationMethod Method() const { return _method; }
    [[nodiscard]] PendulumCalculationModification Modification() const { return _modification; }
    [[nodiscard]] bool Evaluate(float velocityAngle) const { return _velocityAngle.Compare(velocityAngle); }
    /// The angle after this rule; `SetTo` draws from the game's random source.
    [[nodiscard]] float Apply(float angle) const;
    /// 0 without values.
    [[nodiscard]] float GetRandomWeightedValue() const;

    VARNEL_RECORD(PendulumPointCalculatorProcessing, _velocityAngle, _method, _modification, disabled, setToValues)
};

/// The angle rules for one band of horizontal speeds.
struct PendulumPointCalculatorProcessingContainer {
    /// The lowest and the highest horizontal speed, both included.
    Vec2 SpeedRange;
    std::vector<PendulumPointCalculatorProcessing> PendulumPointCalculatorProcessings;

    [[nodiscard]] bool Contains(float speed) const { return SpeedRange.x <= speed && speed <= SpeedRange.y; }

    VARNEL_RECORD(PendulumPointCalculatorProcessingContainer, SpeedRange, PendulumPointCalculatorProcessings)
};

/// One entry of the speed-to-distance table.
struct SpeedCalculation {
    int threshold = 0;
    MathFormula formula;

    VARNEL_RECORD(SpeedCalculation, threshold, formula)
};

} // namespace varnel
