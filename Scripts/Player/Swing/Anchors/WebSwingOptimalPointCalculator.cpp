/*
 * Tests whether a falling player can start a web swing, and works out the anchor, the hand and the
 * speeds for it. Find is a chain of checks with early returns, and it raises `_startSwing` only
 * once the last has passed. The static functions turn an arc length and a radius into speeds, and
 * their member overloads supply this asset's settings. During the swing, CustomPendulum reads the
 * initial speed, the top speed and the building point from here.
 */
#include "Scripts/Player/Swing/Anchors/WebSwingOptimalPointCalculator.h"

#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Player/Swing/Anchors/BuildingPointFinder.h"
#include "Scripts/Player/Swing/Pendulum/PendulumPointCalculatorProcessingSO.h"
#include "Scripts/Player/Swing/SwingLabels.h"

namespace varnel {
namespace {

/// The arc length at which the speed curve reaches its end.
constexpr float kFullSpeedArcLength = 50;
// The initial speed is scaled by 1 plus the arc over this length: an arc of 50 gives 1.5, one of
// 100 gives 2.
constexpr float kLongArcLength = 100;

WebShooterHand OtherHand(WebShooterHand hand) {
    return hand == WebShooterHand::Right ? WebShooterHand::Left : WebShooterHand::Right;
}

} // namespace

VARNEL_REGISTER(WebSwingOptimalPointCalculator)

const Curve& SwingSpeedSettings::DefaultSpeedCurve() {
    static const Curve curve = Curve::EaseInOut(0, 0, 1, 1);
    return curve;
}

float WebSwingOptimalPointCalculator::CalculateArcLength(Vec3 playerPosition, Vec3 swingPoint, float radius) {
    // The angle between up and the line to the anchor equals the rope's angle from straight down.
    // An anchor 30 up and 40 ahead has radius 50 and cosine 0.6, so 0.927 radians and an arc of
    // about 46.4.
    const float cosine = Dot(kUp, Normalized(swingPoint - playerPosition));
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * radius;
}

float WebSwingOptimalPointCalculator::CalculateDynamicMaxSpeed(float arcLength, const SwingSpeedSettings& settings) {
    const float scale = settings.speedCurve.Evaluate(std::clamp(arcLength / kFullSpeedArcLength, 0.0f, 1.0f));
    // With the default settings an arc of 25 gives 0.5 * (5 + 25) = 15, and one of 50 gives 55,
    // which the clamp cuts to 40.
    const float speed = scale * (settings.minSwingSpeed + settings.arcLengthSpeedMultiplier * arcLength);
    // The inner max keeps the upper bound from dropping under the lower, a case std::clamp leaves
    // undefined.
    return std::clamp(speed, settings.minSwingSpeed, std::max(settings.minSwingSpeed, settings.maxSwingSpeed));
}

float WebSwingOptimalPointCalculator::CalculateOptimalInitialSpeed(float arcLength, float radius,
                                                                   const SwingSpeedSettings& settings) {
    // The root of twice the gravity times a drop is the speed gained by falling it.
    const float twiceGravity = 2 * Length(PhysicsSettings::Current().gravity);
    // Arc over radius is the rope's angle in radians. An arc of 46.4 at radius 50 drops 20, which
    // under a gravity of 9.81 gives 19.8, scaled by 1.46 to about 29. Without a radius there is no
    // drop, and the result is the minimum speed.
    const float drop = radius > 0 ? radius * (1 - std::cos(arcLength / radius)) : 0;
    const float speed = (arcLength / kLongArcLength + 1) * std::sqrt(std::max(drop, 0.0f) * twiceGravity);
    return std::clamp(speed, settings.minSwingSpeed, std::max(settings.minSwingSpeed, settings.maxSwingSpeed));
}

float WebSwingOptimalPointCalculator::CalculateDynamicMaxSpeed(float arcLength) const {
    return CalculateDynamicMaxSpeed(arcLength, SpeedSettings());
}

float WebSwingOptimalPointCalculator::CalculateOptimalInitialSpeed(float arcLength, float radius) const {
    return CalculateOptimalInitialSpeed(arcLength, radius, SpeedSettings());
}

SwingSpeedSettings WebSwingOptimalPointCalculator::SpeedSettings() const {
    return {.minSwingSpeed = _minSwingSpeed,
            .maxSwingSpeed = _maxSwingSpeed,
            .arcLengthSpeedMultiplier = _arcLengthSpeedMultiplier,
            .speedCurve = _speedCurve};
}

void WebSwingOptimalPointCalculator::Find() {
    if (!_rb || !_rb->Value() || !_idealPoint || !_startSwing || !_processingSO || !_buildingPointFinder) {
        DebugUtils::LogError("The swing search lacks its body, variables or helpers");
        return;
    }
    Rigidbody& rb = *_rb->Value();
    const SceneObject& player = rb.Owner();
    const Vec3 velocity = rb.Velocity();
    if (velocity.y >= 0)
        return;
    if (!_buildingPointFinder->DetectBuldingsAround(rb.Position())) {
        DebugUtils::LogWarning("No buildings around! return");
        return;
    }
    const float xzSpeed = Length(Utility::AsXZOnlyV3(velocity));
    _idealPoint->SetValue(_processingSO->Calculate(player, velocity));
    const GameConfiguration& configuration = GameConfiguration::Instance();
    if (_processingSO->P2G() < configuration.MinimumP2GToSwing) {
        DebugUtils::LogWarningFormat("p2g: {0} < {1}", _processingSO->P2G(), configuration.MinimumP2GToSwing);
        return;
    }
    // Find changes `_assignedHand` only on success, so a failed search asks for the same hand
    // again next time.
    const std::optional<varnel::BuildingHitPoint> found = _buildingPointFinder->FindAppropriateBuildingHitPoint(
        player.Position(), _idealPoint->Value(), player.Forward(), OtherHand(_assignedHand));
    if (!found) {
        DebugUtils::LogWarning("No AppropriateBuildingHitPoint found!");
        return;
    }
    // Lowers the attachment to the anchor's height but never raises it: with the anchor at 45, a
    // point at 60 becomes 45 and one at 30 stays.
    _buildingHitPoint = Utility::WithY(found->point, std::min(found->point.y, _idealPoint->Value().y));
    SetSwingLabel("point2BuildingHitDiff_Y", "point2BuildingHitDiff_Y: {0}",
                  _buildingHitPoint.y - _idealPoint->Value().y);
    if (_useBuildingHitPoint) {
        float forwardDistance = player.InverseTransformPoint(_buildingHitPoint).z;
        _idealPoint->SetValue(_processingSO->CalculatePendulumPoint(player, velocity, xzSpeed, forwardDistance));
        // Starts from the height already lowered above, so a recomputed anchor can only bring the
        // attachment further down.
        _buildingHitPoint = Utility::WithY(found->point, std::min(_buildingHitPoint.y, _idealPoint->Value().y));
    }

    const Vec3 anchor = _idealPoint->Value();
    const Vec3 toAnchor = anchor - rb.Position();
    // `velocity` and `xzSpeed` still hold the motion from before this turn, so the checks and the
    // initial speed below use the speed the player arrived with.
    rb.SetVelocity(PendulumPointCalculator::GetPendulumVelocity(velocity, player.Position(), anchor));
    if (anchor.y < rb.Position().y + configuration.MinimumSwingHeight) {
        DebugUtils::LogErrorFormat("Ideal point is below the player! {0} < {1}", anchor.y,
                                   rb.Position().y + configuration.MinimumSwingHeight);
        return;
    }
    const float xzDistance = Length(Utility::AsXZOnlyV3(toAnchor));
    // Sets metres per second against metres: the anchor must be at least one second of horizontal
    // travel away, so 20 m/s needs 20 m.
    if (xzSpeed > xzDistance) {
        DebugUtils::LogWarningFormat("xzVelocityMagnitude: {0} > xzDistanceToIdealPoint: {1}", xzSpeed, xzDistance);
        return;
    }

    const float radius = Length(toAnchor);
    _calculatedArcLength = CalculateArcLength(rb.Position(), anchor, radius);
    _dynamicMaxSpeed = CalculateDynamicMaxSpeed(_calculatedArcLength);
    _startSwing->SetValue(true);
    _assignedHand = found->hand;
    const float optimal = CalculateOptimalInitialSpeed(_calculatedArcLength, radius);
    // The swing starts no faster than the player already moves, so this may lie below the minimum
    // swing speed. CustomPendulum uses it as the floor of its horizontal speed.
    _initXZMag = std::min({xzSpeed, optimal, _dynamicMaxSpeed});

    LabelSwing({.xzSpeed = xzSpeed,
                .xzDistance = xzDistance,
                .drop = radius - toAnchor.y,
                .optimalSpeed = optimal,
                .radius = radius});
}

// Takes the arc length and top speed from the members, so Find must set them first.
void WebSwingOptimalPointCalculator::LabelSwing(const SwingFigures& figures) const {
    SetSwingLabel("point_xzVelocityMag", "point_xzVelocityMag: {0}", figures.xzSpeed);
    SetSwingLabel("point_dist_xz", "point_dist_xz: {0}", figures.xzDistance);
    SetSwingLabel("point_dist_y", "point_dist_y: {0}", figures.drop);
    SetSwingLabel("point_p2g", "point_p2g: {0}", _processingSO->P2G());
    SetSwingLabel("point_maxVelocity", "point_maxVelocity: {0}", _dynamicMaxSpeed);
    SetSwingLabel("point_arcLength", "point_arcLength: {0}", _calculatedArcLength);
    SetSwingLabel("point_optimalInitialSpeed", "point_optimalInitialSpeed: {0}", figures.optimalSpeed);
    SetSwingLabel("point_angle", "point_angle: {0} {1}", _processingSO->Angle(),
                  _processingSO->UsingMaxAngle() ? "usingMaxAngle" : "");
    SetSwingLabel("pendulum_init_radius", "pendulum_init_radius: {0}", figures.radius);
}

} // namespace varnel
