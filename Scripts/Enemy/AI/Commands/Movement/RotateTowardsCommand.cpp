/*
 * Turns the enemy at a steady angular rate by converting each tick's step in degrees into a slerp
 * share, then measures again, so the command can complete in the tick that brings it within
 * tolerance.
 */
#include "Scripts/Enemy/AI/Commands/Movement/RotateTowardsCommand.h"

#include "Engine/Loop/Time.h"
#include "Engine/Math/Rotation.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"

namespace varnel {
namespace {

/// Degrees between two rotations; 0 when they are all but the same.
float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from pushing acos out of its domain.
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0 : glm::degrees(2 * std::acos(dot));
}

} // namespace

VARNEL_REGISTER(RotateTowardsCommand)

RotateTowardsCommand::RotateTowardsCommand(Vec3 direction, float speed, float tolerance)
    : targetDirection(Normalized(direction)), rotationSpeed(speed), angleTolerance(tolerance) {}

bool RotateTowardsCommand::ExecuteCommand(AIController& controller) {
    SceneObject& enemy = controller.Owner();
    const Quat target = targetDirection == kZero ? kIdentity : LookRotation(targetDirection);
    const float angle = AngleBetween(enemy.Rotation(), target);
    // At 300 degrees a second and 0.02 seconds this is 6 degrees, a share of 0.1 when 60 remain.
    const float step = rotationSpeed * Time::Delta();
    // Also keeps the division below away from a zero angle.
    if (angle == 0)
        enemy.SetRotation(target);
    else if (step > 0)
        enemy.SetRotation(Slerp(enemy.Rotation(), target, std::min(1.0f, step / angle)));
    if (AngleBetween(enemy.Rotation(), target) <= angleTolerance)
        isComplete = true;
    return true;
}

} // namespace varnel
