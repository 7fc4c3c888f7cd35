/*
 * Turns a scene object by an immediate look, a blend by a share of the remaining way, or a turn
 * capped in degrees per call. The blended and capped turns first work out a goal rotation, then
 * write the next rotation to the transform, which is the sole state kept between calls. A caller
 * therefore repeats the call until the object has turned far enough; the two functions that return
 * a bool tell it when to stop.
 */
#include "Scripts/Core/Utilities/CharacterRotator.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel::CharacterRotator {
namespace {

constexpr float kFacingTolerance = 0.1f;
constexpr float kMinSquaredDirection = 1e-10f;
// Squared like the limit above: 0.001 is a distance of about 0.032, while 1e-10 is a length of
// 0.00001.
constexpr float kMinSquaredDistance = 0.001f;

// Falling back to the current rotation makes goal and start equal, so the caller's turn has
// nothing left to do.
Quat LookAlongOrKeep(const SceneObject& transform, Vec3 direction, Vec3 worldUp) {
    return HasDirection(direction) ? LookRotation(direction, worldUp) : transform.Rotation();
}

} // namespace

void LookTowardsDirection(SceneObject& transform, Vec3 direction) {
    transform.LookAlong(direction);
}

void LookTowardsTarget(SceneObject& transform, Vec3 targetPos) {
    transform.LookAt(targetPos);
}

Quat LerpLookTowardsDirection(SceneObject& transform, Vec3 direction, float speed, Vec3 worldUp) {
    const Quat target = LookAlongOrKeep(transform, direction, worldUp);
    transform.SetRotation(Lerp(transform.Rotation(), target, speed * Time::kFixedDelta));
    return target;
}

void LerpLookTowardsTarget(SceneObject& transform, Vec3 targetPos, float speed) {
    const Quat target = LookAlongOrKeep(transform, targetPos - transform.Position(), kUp);
    transform.SetRotation(Lerp(transform.Rotation(), target, speed * Time::Delta()));
}

void RotateTowardsDirection(SceneObject& transform, Vec3 direction, float speed, Vec3 worldUp) {
    const Quat target = LookAlongOrKeep(transform, direction, worldUp);
    transform.SetRotation(RotateTowards(transform.Rotation(), target, speed * Time::Delta()));
}

void RotateTowardsTarget(SceneObject& transform, Vec3 target, float speed) {
    RotateTowardsDirection(transform, target - transform.Position(), speed);
}

bool RotateToDirection(SceneObject& transform, Vec3 targetDirection, float rotationSpeed) {
    if (SquaredLength(targetDirection) < kMinSquaredDirection) {
        Log::Warning("Target direction is zero vector, rotation stopped");
        return true;
    }
    const Quat target = LookAlongOrKeep(transform, targetDirection, kUp);
    const Quat turned = RotateTowards(transform.Rotation(), target, rotationSpeed * Time::Delta());
    transform.SetRotation(turned);
    // Measured after the turn, so the call that arrives already returns true. At 90 degrees per
    // second and a frame of 0.02 s, each call covers at most 1.8 degrees.
    return Angle(turned, target) < kFacingTolerance;
}

bool RotateToPoint(SceneObject& transform, Vec3 targetPoint, float rotationSpeed) {
    const Vec3 direction = targetPoint - transform.Position();
    if (SquaredLength(direction) < kMinSquaredDistance) {
        Log::Warning("Target point too close to determine direction, rotation stopped");
        return true;
    }
    return RotateToDirection(transform, direction, rotationSpeed);
}

} // namespace varnel::CharacterRotator
