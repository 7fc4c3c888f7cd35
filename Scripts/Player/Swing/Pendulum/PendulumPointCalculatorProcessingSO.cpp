/*
 * Finds a swing anchor in two stages: a horizontal distance first, then a rope angle to go with
 * it. Calculate takes the distance from a forward ray or the speed table and hands it by reference
 * to CalculatePendulumPoint, which stores the ground height, runs the flight angle through the
 * rules and caps it by the ground limit. The chosen angle stays in the asset, where CalculatePoint
 * reuses it with a distance of its own.
 */
#include "Scripts/Player/Swing/Pendulum/PendulumPointCalculatorProcessingSO.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Player/Swing/SwingLabels.h"

namespace varnel {
namespace {

/// Below this a ground-limited rope angle makes too flat a swing; the distance is shortened to allow this one.
constexpr float kLeastUsefulMaxAngle = 10;
constexpr float kFallbackRopeAngle = 20;

} // namespace

VARNEL_REGISTER(PendulumPointCalculatorProcessingSO)
VARNEL_REGISTER(NewPendulumPointCalculatorProcessingSO)

Vec3 PendulumPointCalculatorProcessingSO::Calculate(const SceneObject& transform, Vec3 velocity) {
    const float xzSpeed = Length(Utility::AsXZOnlyV3(velocity));
    distUsedToCalculate = 0;
    const Vec3 ahead = Utility::AsXZOnlyV3(transform.Forward());
    if (const std::optional<RaycastHit> hit = Physics::Raycast(transform.Position(), ahead, _fwdCheckDist,
                                                               GameConfiguration::Instance().BuildingLayerMask)) {
        distUsedToCalculate = Distance(transform.Position(), hit->point);
        DebugUtils::LogFormat("raycast hit: {}to determine dist: {}", hit->collider->Name(), distUsedToCalculate);
    } else {
        const float speed = std::max(xzSpeed, std::abs(velocity.y));
        // The loop runs on after a match, so later entries win: at speed 15 with thresholds 40, 20
        // and 10, the entry for 20 decides. When no threshold exceeds the speed, the distance
        // stays 0.
        for (const SpeedCalculation& entry : _speedCalculations)
            if (speed < static_cast<float>(entry.threshold))
                distUsedToCalculate = entry.formula.GetResult(speed);
    }
    return CalculatePendulumPoint(transform, velocity, xzSpeed, distUsedToCalculate);
}

float PendulumPointCalculatorProcessingSO::ApplyRules(float angle, float xzSpeed) const {
    for (const PendulumPointCalculatorProcessingContainer& band : _processings) {
        if (!band.Contains(xzSpeed))
            continue;
        // At most one rule per band acts, the first enabled one that matches. Where bands overlap,
        // the next band tests the angle already changed by the one before.
        for (const PendulumPointCalculatorProcessing& rule : band.PendulumPointCalculatorProcessings) {
            if (rule.disabled || !rule.Evaluate(angle))
                continue;
            angle = rule.Apply(angle);
            break;
        }
    }
    return angle;
}

Vec3 PendulumPointCalculatorProcessingSO::CalculatePendulumPoint(const SceneObject& transform, Vec3 velocity,
                                                                 float xzSpeed, float& dist) {
    // Has to be stored before the fallback below, since CalculateDFromP2gAndAngle reads _p2g.
    _p2g = PendulumPointCalculator::CalculateP2G(transform.Position());
    float maxAngle = 0;
    const bool hasMaxAngle = PendulumPointCalculator::GetMaxAngle(dist, _p2g - _groundOffset, maxAngle);
    const float angle = ApplyRules(PendulumPointCalculator::GetAngleFromVelocity(velocity), xzSpeed);
    // With a ground limit of 35, a rule angle of 50 becomes 35, while one of 30 stays.
    _usingMaxAngle = hasMaxAngle && maxAngle < angle;
    _angle = _usingMaxAngle ? maxAngle : angle;
    if (_usingMaxAngle)
        SetSwingLabel("max_angle", "max_angle: {0}", maxAngle);
    else
        SetSwingLabel("max_angle", "max_angle: NONE");
    if (maxAngle < kLeastUsefulMaxAngle) {
        DebugUtils::LogWarningFormat("determinantDistMaxAngle: {0} < 10, try to get one with at least 20", maxAngle);
        dist = CalculateDFromP2gAndAngle(kFallbackRopeAngle);
    }
    return _pendulumPointCalculator.Calculate(transform, _angle, dist);
}

Vec3 PendulumPointCalculatorProcessingSO::CalculatePoint() {
    const Handle<SceneObject> player = transform ? transform->Value() : nullptr;
    if (!player)
        return kZero;
    m_point = _pendulumPointCalculator.Calculate(*player, _angle, _dist);
    m_initRadius = Distance(player->Position(), m_point);
    return m_point;
}

Curve PendulumPointCalculatorProcessingSO::SampleSpeedCurve(int index, float start, float end, int samples) {
    if (index < 0 || static_cast<std::size_t>(index) >= _speedCalculations.size())
        return {};
    MathFormula& formula = _speedCalculations[static_cast<std::size_t>(index)].formula;
    // Samples into the table's own entry through the reference, so its curve changes too; the
    // caller gets it by value.
    formula.SampleIntoCurve(start, end, samples);
    return formula.Curve;
}

} // namespace varnel
