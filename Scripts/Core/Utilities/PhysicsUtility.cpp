/*
 * Computes new velocities for rigid bodies and answers geometric questions about directions,
 * planes and sight. The functions that change a body read its velocity, work on the horizontal
 * part and the height separately, and write the result back; the others return a value and leave
 * their inputs alone. Nothing is remembered between calls, so gradual steering comes from calling
 * again each step. Horizontal work goes through two-component vectors that hold x and z, so `y` of
 * such a vector is the world's z.
 */
#include "Scripts/Core/Utilities/PhysicsUtility.h"

#include "Engine/Loop/Random.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Gizmos.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/GameConfiguration.h"

namespace varnel::PhysicsUtility {
namespace {

constexpr float kQuarterTurn = 90;
constexpr float kHalfTurn = 180;
/// Half the density of air at sea level, in kg/m³, and the drag coefficient of a sphere.
constexpr float kHalfAirDensity = 0.6125f;
constexpr float kDragCoefficient = 0.47f;

/// Positive when `to` lies clockwise of `from` seen from above; an exact opposite counts as clockwise.
float SignedHorizontalAngle(Vec3 from, Vec3 to) {
    // From +z to +x, `a` is (0, 1) and `b` is (1, 0): the cross term is 1 and the result +90.
    // Swapping the operands would make the steering turn away from its target.
    const Vec2 a = Utility::AsXZV2(from);
    const Vec2 b = Utility::AsXZV2(to);
    const float angle = Angle(a, b);
    return b.x * a.y - b.y * a.x < 0 ? -angle : angle;
}

/// The transform's own rotation when the point is where it stands.
Quat LookTowardsPoint(const SceneObject& transform, Vec3 point) {
    const Vec3 direction = point - transform.Position();
    return HasDirection(direction) ? LookRotation(direction) : transform.Rotation();
}

} // namespace

void ChangeVelocityByLerping(Rigidbody& rb, Vec3 v3TargetDir, float lerpingSpeed) {
    // The clamp keeps a long frame from overshooting: 0.5 s at a speed of 5 gives 2.5, which
    // becomes 1 and lands exactly on the target.
    const float t = Clamp01(Time::Delta() * lerpingSpeed);
    const Vec3 v = rb.Velocity();
    rb.SetVelocity({v.x + (v3TargetDir.x - v.x) * t, v.y, v.z + (v3TargetDir.z - v.z) * t});
}

void SmoothChangeVelocityByRotating(Rigidbody& rb, Vec3 v3TargetDir, float rotationSpeed) {
    rb.SetVelocity(SmoothChangeXZOnlyByRotating(rb.Velocity(), v3TargetDir, rotationSpeed));
}

Vec3 SmoothChangeXZOnlyByRotating(Vec3 v3Cur, Vec3 v3Target, float rotationSpeed) {
    const Vec3 horizontal = Utility::AsXZOnlyV3(v3Cur);
    // For a target 45 degrees clockwise and a `rotationSpeed` of 10, the share is 0.5 and the turn
    // 5 degrees. The turn shrinks as the angle closes, so the velocity eases into the target
    // direction.
    const float share = Clamp(SignedHorizontalAngle(horizontal, v3Target) / kQuarterTurn, -1, 1);
    return Utility::WithY(AngleAxis(share * rotationSpeed, kUp) * horizontal, v3Cur.y);
}

void ClampSpeed(Rigidbody& rb, std::optional<Vec2> customYTerminalVelocity,
                std::optional<float> customXZTerminalVelocity) {
    // The configuration is consulted just for a limit that the caller left out.
    const Vec2 vertical =
        customYTerminalVelocity ? *customYTerminalVelocity : GameConfiguration::Instance().YTerminalVelocity;
    const float maxXZ =
        customXZTerminalVelocity ? *customXZTerminalVelocity : GameConfiguration::Instance().XZTerminalVelocity;
    const Vec3 v = rb.Velocity();
    const float lower = vertical.x;
    const float upper = vertical.y;
    if (v.y > upper)
        rb.SetVelocity(Utility::WithY(v, upper));
    else if (v.y < lower)
        rb.SetVelocity(Utility::WithY(v, lower));

    // Read back because the vertical clamp may have changed it, while `v` still holds the velocity
    // from before. Using `v.y` below would undo that clamp.
    const float y = rb.Velocity().y;
    const Vec2 horizontal = Utility::AsXZV2(v);
    if (SquaredLength(horizontal) > Square(maxXZ))
        rb.SetVelocity(Utility::WithY(Utility::AsXZV3(Normalized(horizontal) * maxXZ), y));
}

void ClampXZAndYSpeed(Rigidbody& rb, float maxXZSpeed, float minYSpeed, float maxYSpeed) {
    if (rb.IsKinematic())
        return;
    const Vec3 v = rb.Velocity();
    Vec2 horizontal = Utility::AsXZV2(v);
    if (Length(horizontal) > maxXZSpeed)
        horizontal = Normalized(horizontal) * maxXZSpeed;
    rb.SetVelocity(Utility::WithY(Utility::AsXZV3(horizontal), Clamp(v.y, minYSpeed, maxYSpeed)));
}

void AddAirResistance(Rigidbody& rb, Vec3 velocity) {
    rb.AddForce(Normalized(velocity) * (Length(velocity) * -kHalfAirDensity * kDragCoefficient), ForceMode::Force);
}

Vec3 ModifyXZMagnitude(Vec3 vector, float targetMagnitude) {
    const float horizontal = Length(Utility::AsXZV2(vector));
    // Height scales along with the rest, so the slope stays: (3, 2, 4) has a horizontal length of
    // 5, and a target of 10 turns it into (6, 4, 8).
    return horizontal > 0 ? vector * (targetMagnitude / horizontal) : vector;
}

float GetSpeedInDirection(Vec3 velocity, Vec3 direction) {
    // Normalizing takes the direction's length out of the result, which is negative when the
    // motion goes against the direction.
    return Dot(velocity, Normalized(direction));
}

Vec3 RotateVector(Vec3 velocity, Vec3 axis, float angle) {
    // Rodrigues' formula below needs a unit axis; a longer one would also stretch the result.
    // About +y by 90 degrees, (1, 0, 0) becomes (0, 0, -1).
    const Vec3 k = Normalized(axis);
    const float theta = Radians(angle);
    return velocity * std::cos(theta) + Cross(k, velocity) * std::sin(theta) +
           k * Dot(k, velocity) * (1 - std::cos(theta));
}

Vec3 RotateAroundNormal(Vec3 line1, Vec3 line2, float angle) {
    // With this order of the cross product a positive angle turns `line1` towards `line2`.
    // Parallel lines have a zero cross product and so define no axis.
    return AngleAxis(angle, Cross(line1, line2)) * line1;
}

float AngleIn360(Vec3 from, Vec3 to, Vec3 axis) {
    return SignedAngle(from, to, axis) + kHalfTurn;
}

float AngleIn360(Vec2 from, Vec2 to) {
    const float angle = Angle(from, to);
    // Equal directions give 180, not 0; signed angles of -90 and 90 become 90 and 270. The sign is
    // the reverse of SignedHorizontalAngle's: here a turn from +x to +y is positive.
    return (from.x * to.y - from.y * to.x < 0 ? -angle : angle) + kHalfTurn;
}

float GetAngleToPlane(Vec3 vector, Vec3 planeNormal) {
    // A vector 30 degrees from the normal rises 60 above the plane; one 120 degrees from it gives
    // -30.
    return kQuarterTurn - Angle(Normalized(vector), Normalized(planeNormal));
}

float GetSignedAngleToPlane(Vec3 vector, Vec3 planeNormal) {
    return GetAngleToPlane(vector, planeNormal);
}

Vec3 GetPerpendicularForce(Vec3 pendulumCenter, Vec3 position, Vec3 input) {
    const Vec3 toCenter = pendulumCenter - position;
    // Solves for the y that makes the dot product with `toCenter` zero. For `toCenter` (3, 4, 0)
    // and input (4, 0, 0) the lift is -3, since 3 * 4 + 4 * -3 = 0.
    const float lift = toCenter.y != 0 ? -(toCenter.x * input.x + toCenter.z * input.z) / toCenter.y : 0;
    return {input.x, lift, input.z};
}

Vec3 GetPerpendicular2(Vec3 p1, Vec3 p2) {
    return AngleAxis(kQuarterTurn, kRight) * (p2 - p1);
}

Vec3 RandomOrthogonal(Vec3 input) {
    const Vec3 random = Random().OnUnitSphere();
    // Subtracting the part along `input` leaves what lies across it.
    return Normalized(random - Project(random, input));
}

void LookTowardsDirection(SceneObject& transform, Vec3 direction) {
    transform.LookAlong(direction);
}

bool InFOV(const SceneObject& transform, Vec3 target, float angle, float& finalAngle) {
    // Written whatever the outcome. The measured angle has no sign, so `angle` counts to each
    // side: 45 covers a field 90 degrees wide.
    finalAngle = Angle(Utility::AsXZV2(transform.Forward()), Utility::AsXZV2(target - transform.Position()));
    return angle >= finalAngle;
}

bool HasLineOfSight(const SceneObject& observer, const SceneObject& target, LayerMask layerMask) {
    const std::optional<RaycastHit> hit = Physics::Linecast(observer.Position(), target.Position(), layerMask);
    // Compares the collider's owner by identity, so a hit on a child object of the target does not
    // count. The mask must include the target's layer, because a line that hits nothing returns
    // false.
    return hit && hit->collider && &hit->collider->Owner() == &target;
}

Vec3 GetPerpendicular(const SceneObject& transform, Vec3 point, bool inverseDirection) {
    const Vec3 right = LookTowardsPoint(transform, point) * kRight;
    // Not normalized: for a level point 2 units ahead along +z, right is +x and the result is (0,
    // -2, 0). It is zero when the point is at the transform.
    const Vec3 perpendicular = Cross(right, point - transform.Position());
    const bool pointsBehind = Dot(perpendicular, transform.Forward()) < 0;
    return inverseDirection && pointsBehind ? -perpendicular : perpendicular;
}

Vec3 GetPerpendicular3(const SceneObject& transform, Vec3 point) {
    return LookTowardsPoint(transform, point) * kRight;
}

void Rotate(Vec3 from, Vec3 to, float mElapsedTime, float _duration) {
    if (!World::IsEditor())
        return;
    Gizmos::DrawLine(kZero, kUp, Colors::kGreen);
    Gizmos::DrawLine(kZero, kForward, Colors::kBlue);
    Gizmos::DrawLine(kZero, Lerp(from, to, Progress(mElapsedTime, _duration)), Colors::kYellow);
}

} // namespace varnel::PhysicsUtility
