#pragma once

#include "Engine/Math/Rotation.h"

namespace varnel {

class SceneObject;

/// Turns a transform to face a direction or a point: at once, by a share of the way per call, or by at most a number
/// of degrees per second. A direction without length, or a point where the transform stands, keeps the rotation.
namespace CharacterRotator {

inline constexpr float kDefaultSpeed = 5;

void LookTowardsDirection(SceneObject& transform, Vec3 direction);
void LookTowardsTarget(SceneObject& transform, Vec3 targetPos);

/// Blends by `speed` times the physics step; returns the rotation it blends towards.
Quat LerpLookTowardsDirection(SceneObject& transform, Vec3 direction, float speed = kDefaultSpeed, Vec3 worldUp = kUp);
/// Blends by `speed` times the frame time.
void LerpLookTowardsTarget(SceneObject& transform, Vec3 targetPos, float speed = kDefaultSpeed);

/// By at most `speed` degrees per second of frame time.
void RotateTowardsDirection(SceneObject& transform, Vec3 direction, float speed = kDefaultSpeed, Vec3 worldUp = kUp);
void RotateTowardsTarget(SceneObject& transform, Vec3 target, float speed = kDefaultSpeed);

/// Turns by at most `rotationSpeed` degrees per second of frame time, and tells whether it now faces the direction
/// within a tenth of a degree. A zero direction warns and counts as done, so that a caller waiting is not stuck.
bool RotateToDirection(SceneObject& transform, Vec3 targetDirection, float rotationSpeed);
/// The same towards a point, heights included; one too close to the transform warns and counts as done.
bool RotateToPoint(SceneObject& transform, Vec3 targetPoint, float rotationSpeed);

} // namespace CharacterRotator
} // namespace varnel
