#pragma once

#include "Engine/Math/Curve.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Player/Web/WebShooterHand.h"

namespace varnel {

class BuildingPointFinder;
class PendulumPointCalculatorProcessingSO;

/// The speeds a swing may go and how its top speed grows along the arc. The defaults are the anchor search's own. It
/// refers to its curve, so that reading the search's settings copies nothing; it must not outlive that curve.
struct SwingSpeedSettings {
    /// Easing in and out from 0 to 1.
    [[nodiscard]] static const Curve& DefaultSpeedCurve();

    float minSwingSpeed = 5;
    float maxSwingSpeed = 40;
    /// Speed gained per metre of arc.
    float arcLengthSpeedMultiplier = 1;
    /// Speed scale over the arc length, from 0 at no arc to 1 at 50 metres.
    const Curve& speedCurve = DefaultSpeedCurve();
};

/// Decides, once per physics step while the falling player holds the swing input, whether a web swing can start:
/// the ideal anchor from the player's motion, the building the web attaches to, the hand that fires (alternating),
/// and the speeds the swing may go. Metres, seconds, metres per second.
///
/// Success raises `_startSwing` and sets every result; a failure leaves `_startSwing` as it was and writes one line
/// to the editor's log. A failed search may still have moved the ideal point and BuildingHitPoint, and once it has
/// an anchor it has turned the body's velocity onto the rope's tangent.
class WebSwingOptimalPointCalculator : public SingletonAsset<WebSwingOptimalPointCalculator> {
public:
    void Find();

    /// The arc from the player to the bottom of a swing of that radius about `swingPoint`.
    [[nodiscard]] static float CalculateArcLength(Vec3 playerPosition, Vec3 swingPoint, float radius);
    /// The top speed of a swing along that arc: grows with the arc as the settings say, within their limits.
    [[nodiscard]] static float CalculateDynamicMaxSpeed(float arcLength, const SwingSpeedSettings& settings);
    /// The speed gained by falling to the bottom of the arc under the physics settings' gravity, scaled up a little
    /// for long arcs, within the limits.
    [[nodiscard]] static float CalculateOptimalInitialSpeed(float arcLength, float radius,
                                                            const SwingSpeedSettings& settings);
    /// The two above at this search's settings.
    [[nodiscard]] float CalculateDynamicMaxSpeed(float arcLength) const;
    [[nodiscard]] float CalculateOptimalInitialSpeed(float arcLength, float radius) const;

    /// Where the web visibly attaches on the building.
    [[nodiscard]] Vec3 BuildingHitPoint() const { return _buildingHitPoint; }
    void SetBuildingHitPoint(Vec3 point) { _buildingHitPoint = point; }
    /// Right until the first successful search.
    [[nodiscard]] WebShooterHand AssignedHand() const { return _assignedHand; }
    void SetAssignedHand(WebShooterHand hand) { _assignedHand = hand; }
    /// The horizontal speed the swing starts with.
    [[nodiscard]] float InitXZMag() const { return _initXZMag; }
    void SetInitXZMag(float speed) { _initXZMag = speed; }
    [[nodiscard]] float CalculatedArcLength() const { return _calculatedArcLength; }
    void SetCalculatedArcLength(float length) { _calculatedArcLength = length; }
    /// The highest horizontal speed of this swing.
    [[nodiscard]] float DynamicMaxSpeed() const { return _dynamicMaxSpeed; }
    void SetDynamicMaxSpeed(float speed) { _dynamicMaxSpeed = speed; }

    [[nodiscard]] Handle<Vector3Variable> IdealPoint() const { return _idealPoint; }
    [[nodiscard]] Handle<BoolVariable> StartSwing() const { return _startSwing; }

private:
    /// What a successful search found, for the on-screen labels.
    struct SwingFigures {
        float xzSpeed;
        float xzDistance;
        float drop;
        float optimalSpeed;
        float radius;
    };

    [[nodiscard]] SwingSpeedSettings SpeedSettings() const;
    void LabelSwing(const SwingFigures& figures) const;

    /// Kept with the settings; the search finds ground through the pendulum's calculator instead.
    Handle<LayerMaskVariable> _groundLayermask;
    Handle<RigidbodyVariable> _rb;
    /// The shared anchor, from which the pendulum takes its point.
    Handle<Vector3Variable> _idealPoint;
    /// Raised when a swing may start; the player's state graph reads it.
    Handle<BoolVariable> _startSwing;
    /// Recompute the ideal point from the forward distance of the chosen building point.
    bool _useBuildingHitPoint = false;
    Handle<PendulumPointCalculatorProcessingSO> _processingSO;
    /// Kept with the settings; the search does not read it.
    float _groundOffset = 0;
    Handle<BuildingPointFinder> _buildingPointFinder;
    /// The speed settings, read through SpeedSettings.
    float _minSwingSpeed = SwingSpeedSettings{}.minSwingSpeed;
    float _maxSwingSpeed = SwingSpeedSettings{}.maxSwingSpeed;
    float _arcLengthSpeedMultiplier = SwingSpeedSettings{}.arcLengthSpeedMultiplier;
    Curve _speedCurve = SwingSpeedSettings::DefaultSpeedCurve();

    Vec3 _buildingHitPoint;
    WebShooterHand _assignedHand = WebShooterHand::Right;
    float _initXZMag = 0;
    float _calculatedArcLength = 0;
    float _dynamicMaxSpeed = 0;

    VARNEL_CLASS(WebSwingOptimalPointCalculator, CustomAsset, _groundLayermask, _rb, _idealPoint, _startSwing,
                 _useBuildingHitPoint, _processingSO, _groundOffset, _buildingPointFinder, _minSwingSpeed,
                 _maxSwingSpeed, _arcLengthSpeedMultiplier, _speedCurve)
};

} // namespace varnel
