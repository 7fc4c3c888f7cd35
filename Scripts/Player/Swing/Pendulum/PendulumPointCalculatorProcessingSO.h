#pragma once

#include "Scripts/Core/Singletons/CustomAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Player/Swing/Pendulum/PendulumPointCalculator.h"
#include "Scripts/Player/Swing/Pendulum/PendulumPointCalculatorProcessing.h"

namespace varnel {

/// Chooses the ideal anchor of a swing for a falling player: a horizontal distance from a building straight ahead or
/// from the speed table, and a rope angle from the flight angle through the speed bands' rules, limited so that the
/// bottom of the swing clears the ground by `_groundOffset`. Metres, degrees.
class PendulumPointCalculatorProcessingSO : public CustomAsset {
public:
    /// The anchor for a player at `transform` moving at `velocity`. Leaves P2G, Angle, UsingMaxAngle and
    /// DistUsedToCalculate set.
    [[nodiscard]] Vec3 Calculate(const SceneObject& transform, Vec3 velocity);
    /// The anchor at a given horizontal distance; a distance that the ground does not allow is shortened, and
    /// written back.
    [[nodiscard]] Vec3 CalculatePendulumPoint(const SceneObject& transform, Vec3 velocity, float xzSpeed, float& dist);
    [[nodiscard]] float CalculateDFromP2gAndAngle(float angle) const {
        return PendulumPointCalculator::CalculateMaxDistance(angle, _p2g - _groundOffset);
    }

    /// The player's height above the ground at the last calculation.
    [[nodiscard]] float P2G() const { return _p2g; }
    /// The rope angle the last calculation chose.
    [[nodiscard]] float Angle() const { return _angle; }
    /// The last calculation was limited by the ground.
    [[nodiscard]] bool UsingMaxAngle() const { return _usingMaxAngle; }
    [[nodiscard]] float DistUsedToCalculate() const { return distUsedToCalculate; }

    /// A look at the anchor rule from the player in `transform`, `_dist` ahead at the last chosen angle: returns the
    /// point and keeps it with its rope length. Without a player it returns the origin.
    Vec3 CalculatePoint();
    /// The speed table's formula at `index` sampled into its curve, `samples` keys from `start` to `end`; returns
    /// the curve. An index beyond the table changes nothing and returns an empty curve.
    Curve SampleSpeedCurve(int index, float start, float end, int samples);

private:
    /// The rope angle after the rules of every speed band that holds `xzSpeed`.
    [[nodiscard]] float ApplyRules(float angle, float xzSpeed) const;

    /// Reach of the ray that looks for a building straight ahead.
    float _fwdCheckDist = 50;
    /// Tried in order; the last entry whose threshold exceeds the speed gives the distance.
    std::vector<SpeedCalculation> _speedCalculations;
    /// Kept with the tuning; the distance comes from the speed table.
    MathFormula _distMinAngleCalculation;
    std::vector<PendulumPointCalculatorProcessingContainer> _processings;
    PendulumPointCalculator _pendulumPointCalculator;
    /// Kept with the tuning; not read.
    Vec3 _velocity;
    /// The distance CalculatePoint looks at.
    float _dist = 0;
    float _angle = 0;
    float _groundOffset = 0;
    float _p2g = 0;
    /// Kept with the tuning; not read.
    bool _usingDeterminant = false;
    /// CalculatePoint's result and its rope length.
    Vec3 m_point;
    float m_initRadius = 0;
    /// The player CalculatePoint looks from.
    Handle<TransformVariable> transform;
    bool _usingMaxAngle = false;
    float distUsedToCalculate = 0;

    VARNEL_CLASS(PendulumPointCalculatorProcessingSO, CustomAsset, _fwdCheckDist, _speedCalculations,
                 _distMinAngleCalculation, _processings, _pendulumPointCalculator, _velocity, _dist, _angle,
                 _groundOffset, _usingDeterminant, transform, CalculatePoint, SampleSpeedCurve)
};

/// A second take on the anchor rules, kept with the tuning: a speed table and angle rules without speed bands.
class NewPendulumPointCalculatorProcessingSO : public CustomAsset {
    std::vector<SpeedCalculation> _speedCalculations;
    std::vector<PendulumPointCalculatorProcessing> _processings;
    PendulumPointCalculator _pendulumPointCalculator;
    float _groundOffset = 0;

    VARNEL_CLASS(NewPendulumPointCalculatorProcessingSO, CustomAsset, _speedCalculations, _processings,
                 _pendulumPointCalculator, _groundOffset)
};

} // namespace varnel
