#pragma once

#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Layer.h"

namespace varnel {

class Rigidbody;
class SceneObject;

/// Steers and limits the velocity of bodies, and measures angles, fields of view and lines of sight. Degrees
/// throughout; a signed angle about +y is positive clockwise seen from above.
namespace PhysicsUtility {

/// Blends the horizontal velocity towards the target's by `lerpingSpeed` times the frame time; y stays.
void ChangeVelocityByLerping(Rigidbody& rb, Vec3 v3TargetDir, float lerpingSpeed);
/// Turns the horizontal velocity towards the target direction, keeping the speed: by `rotationSpeed` degrees when the
/// target is 90 or more away, in proportion below that, so it never overshoots for speeds up to 90. Callers scale
/// `rotationSpeed` by the step time. y stays.
void SmoothChangeVelocityByRotating(Rigidbody& rb, Vec3 v3TargetDir, float rotationSpeed);
Vec3 SmoothChangeXZOnlyByRotating(Vec3 v3Cur, Vec3 v3Target, float rotationSpeed);

/// Clamps the vertical velocity to (lower, upper), then the horizontal speed; limits not given come from the tuning.
/// Acts on kinematic bodies too.
void ClampSpeed(Rigidbody& rb, std::optional<Vec2> customYTerminalVelocity = {},
                std::optional<float> customXZTerminalVelocity = {});
/// Leaves kinematic bodies alone.
void ClampXZAndYSpeed(Rigidbody& rb, float maxXZSpeed, float minYSpeed, float maxYSpeed);
/// Drag against `velocity` for the next physics step.
void AddAirResistance(Rigidbody& rb, Vec3 velocity);

/// Scales the whole vector so that its horizontal part has that length; unchanged when it has none.
Vec3 ModifyXZMagnitude(Vec3 vector, float targetMagnitude);
/// 0 for a direction without length.
float GetSpeedInDirection(Vec3 velocity, Vec3 direction);
/// About `axis`, by `angle` degrees, counter-clockwise seen from the axis' tip.
Vec3 RotateVector(Vec3 velocity, Vec3 axis, float angle);
/// `line1` turned about the normal of the plane of the two lines.
Vec3 RotateAroundNormal(Vec3 line1, Vec3 line2, float angle);
/// The signed angle from `from` to `to` plus 180, in 0..360.
float AngleIn360(Vec3 from, Vec3 to, Vec3 axis);
float AngleIn360(Vec2 from, Vec2 to);
/// The elevation above the plane, -90..90, positive on the side of the normal; 90 when either vector is zero.
float GetAngleToPlane(Vec3 vector, Vec3 planeNormal);
float GetSignedAngleToPlane(Vec3 vector, Vec3 planeNormal);
/// The horizontal input lifted into the plane at right angles to the line to the centre. Level with the centre,
/// where no such lift exists, the input stays level.
Vec3 GetPerpendicularForce(Vec3 pendulumCenter, Vec3 position, Vec3 input);
/// `p2 - p1` given a quarter turn about world x, +y going to +z.
Vec3 GetPerpendicular2(Vec3 p1, Vec3 p2);
/// A random unit vector at a right angle to `input`.
Vec3 RandomOrthogonal(Vec3 input);

/// A zero direction keeps the rotation.
void LookTowardsDirection(SceneObject& transform, Vec3 direction);
/// Whether the target lies within `angle` of the forward axis, heights ignored; `finalAngle` is the angle measured.
bool InFOV(const SceneObject& transform, Vec3 target, float angle, float& finalAngle);
/// Whether a line from the observer to the target first hits the target's own collider.
bool HasLineOfSight(const SceneObject& observer, const SceneObject& target, LayerMask layerMask);
/// The cross product of the right axis of a look towards `point` with the way to it; `inverseDirection` turns it
/// to point ahead of the transform.
Vec3 GetPerpendicular(const SceneObject& transform, Vec3 point, bool inverseDirection);
/// The right axis of a look towards `point`.
Vec3 GetPerpendicular3(const SceneObject& transform, Vec3 point);
/// Draws, in the editor, the axes and the blend from `from` to `to` at that share of the duration.
void Rotate(Vec3 from, Vec3 to, float mElapsedTime, float _duration);

} // namespace PhysicsUtility
} // namespace varnel
