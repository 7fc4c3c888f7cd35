/*
 * Turns a flight angle into a rope angle by one authored modification, where the set-to case draws
 * a weighted random value and ignores the angle passed in.
 */
#include "Scripts/Player/Swing/Pendulum/PendulumPointCalculatorProcessing.h"

#include "Engine/Loop/Random.h"

namespace varnel {

float PendulumPointCalculatorProcessing::Apply(float angle) const {
    switch (_modification) {
    case PendulumCalculationModification::NinetyMinus: return 90 - angle;
    case PendulumCalculationModification::Inverse: return (45 - angle) - 45;
    case PendulumCalculationModification::SetTo: return GetRandomWeightedValue();
    default: return angle;
    }
}

float PendulumPointCalculatorProcessing::GetRandomWeightedValue() const {
    if (setToValues.empty())
        return 0;
    float total = 0;
    for (const WeightedValue& entry : setToValues)
        total += entry.weight;
    // Weights lie end to end from 0 to the total: with weights 1 and 3, a pick of 2.5 falls to the
    // second.
    const float pick = Random().Range(0, total);
    float running = 0;
    for (const WeightedValue& entry : setToValues) {
        running += entry.weight;
        if (running >= pick)
            return entry.value;
    }
    return setToValues.front().value;
}

} // namespace varnel
