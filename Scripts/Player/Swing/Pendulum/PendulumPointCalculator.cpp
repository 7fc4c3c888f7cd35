/*
 * Holds the geometry of a swing: the height over the ground, the anchor for a given rope angle,
 * the limits that keep the arc off the ground, and the velocity along the arc. Rope angles are in
 * degrees from the vertical, except in the two-argument CalculateP2G, which takes radians from the
 * horizontal. Nothing here changes the object's state.
 */
#include "Scripts/Player/Swing/Pendulum/PendulumPointCalculator.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Render/Gizmos.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/GameConfiguration.h"

namespace varnel {
namespace {

constexpr float kGroundRayLength = 1000;
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kDegreesToRadians = 0.017453292f;
/// Beyond this an anchor above the player straight overhead leaves no tangent to turn about the up axis.
constexpr float kOverheadDot = 0.99f;
constexpr float kAnchorHeightMargin = 0.1f;
/// Below this the rope is taken for vertical: its anchor would stand at no finite height.
constexpr float kVerticalRopeCosine = 1e-6f;

bool IsNearlyZero(float value) {
    return std::abs(value) < std::max(1e-6f * std::abs(value), 8 * std::numeric_limits<float>::min());
}

} // namespace

float PendulumPointCalculator::CalculateP2G(Vec3 source) {
    const std::optional<RaycastHit> hit =
        Physics::Raycast(source, kDown, kGroundRayLength, GameConfiguration::Instance().GroundLayerMask());
    // With no ground within the ray's length, the height is measured from y = 0.
    return source.y - (hit ? hit->point.y : 0);
}

bool PendulumPointCalculator::GetMaxAngle(float dist, float p2g, float& maxAngle) {
    const float hypotenuse = std::sqrt(dist * dist + p2g * p2g);
    if (hypotenuse <= 0) {
        maxAngle = 0;
        return false;
    }
    // For positive inputs this equals twice atan(p2g / dist), the rope angle whose arc just
    // touches the ground. A distance of 40 at height 20 gives 53.13 degrees. The angle is written
    // even when the range check returns false.
    maxAngle = 90 - (std::asin(dist / hypotenuse) - std::atan(p2g / dist)) * kRadiansToDegrees;
    return maxAngle > 0.1f && maxAngle < 89.9f;
}

Vec3 PendulumPointCalculator::Calculate(const SceneObject& transform, float angle, float dist) const {
    const float a = (90 - angle) * kDegreesToRadians;
    const float minimumHeight = GameConfiguration::Instance().MinimumSwingHeight + kAnchorHeightMargin;
    // The height is the distance times the tangent of the rope's elevation: 30 at 45 degrees gives
    // 30, at 60 degrees about 17.3.
    float height = std::cos(a) > kVerticalRopeCosine ? std::sin(a) * (dist / std::cos(a)) : minimumHeight;
    // Written as a negation so that a NaN height also falls back to the minimum.
    if (!(height >= minimumHeight)) {
        DebugUtils::LogFormat("MinimumSwingHeight + .1f > h2p: {0} > {1}", minimumHeight, minimumHeight);
        height = minimumHeight;
    }
    const Vec3 forward = Utility::AsXZOnlyV3(transform.Forward());
    const Vec3 point = transform.Position() + forward * dist + kUp * height;
    if (_drawDebug) {
        Gizmos::DrawSphere(point, 1, Colors::kWhite);
        Gizmos::DrawWireSphere(point, Distance(point, transform.Position()), Colors::kWhite);
        Gizmos::DrawLine(transform.Position(), point, Colors::kWhite);
        Gizmos::DrawLine(transform.Position(), transform.Position() + forward * dist, Colors::kYellow);
    }
    return point;
}

float PendulumPointCalculator::GetAngleFromVelocity(Vec3 velocity) {
    const float horizontal = Length(Utility::AsXZOnlyV3(velocity));
    if (horizontal == 0 && velocity.y == 0)
        return 0;
    // A velocity along the arc tilts from the horizontal as far as the rope tilts from the
    // vertical, so this can serve as a rope angle. Rising and falling count alike.
    return std::atan2(std::abs(velocity.y), horizontal) * kRadiansToDegrees;
}

float PendulumPointCalculator::CalculateMaxDistance(float angle, float p2g) {
    const float gamma = (90 - angle) * kDegreesToRadians;
    const float divisor = 1 - std::sin(gamma);
    if (IsNearlyZero(divisor)) {
        Log::Error("Division by zero error: 1 - sin(γ) is too close to zero.");
        return std::numeric_limits<float>::infinity();
    }
    // At this distance the arc's lowest point is `p2g` below the player: 60 degrees at height 20
    // gives about 34.6.
    return std::abs(std::cos(gamma) * p2g / divisor);
}

float PendulumPointCalculator::CalculateP2G(float angle, float d) {
    const float cosine = std::cos(angle);
    if (IsNearlyZero(cosine)) {
        Log::Warning("Cos(y) is zero, division by zero avoided.");
        return std::numeric_limits<float>::quiet_NaN();
    }
    // The inverse of CalculateMaxDistance, with the elevation passed directly: 0.5236 radians at
    // 34.6 gives back 20.
    return (1 - std::sin(angle)) * d / cosine;
}

float PendulumPointCalculator::GetMinAllowedDot(float distance) {
    constexpr float kCloseDot = 0.2f;
    constexpr float kDotRise = 0.6f;
    constexpr float kCloseDistance = 5;
    constexpr float kRiseDistance = 20;
    // The limit is 0.2 up to a distance of 5, 0.5 at 15, and 0.8 from 25 on.
    return kCloseDot + kDotRise * Clamp01((distance - kCloseDistance) / kRiseDistance);
}

Vec3 PendulumPointCalculator::GetPendulumVelocity(Vec3 initialVelocity, Vec3 objectPosition, Vec3 anchorPoint) {
    const Vec3 rope = Normalized(objectPosition - anchorPoint);
    const Vec3 axis = std::abs(Dot(rope, kUp)) > kOverheadDot ? kRight : kUp;
    const Vec3 sideways = Normalized(Cross(rope, axis));
    const Vec3 alongArc = Normalized(Cross(rope, sideways));
    const Vec3 tangent = Dot(initialVelocity, sideways) > Dot(initialVelocity, alongArc) ? sideways : alongArc;
    // Projecting onto the tangent drops the part along the rope, so speed is never gained. With
    // the anchor 30 up and 40 ahead, moving 10 forward and 10 down becomes 8.4 forward and 11.2
    // down.
    return tangent * Dot(initialVelocity, tangent);
}

} // namespace varnel
