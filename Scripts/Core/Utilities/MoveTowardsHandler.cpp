/*
 * Steps a point towards its target and raises an event on arrival.
 */
#include "Scripts/Core/Utilities/MoveTowardsHandler.h"

namespace varnel {

VARNEL_REGISTER(LerpingPointList)

void MoveTowardsHandler::SetTarget(Vec3 newTarget) {
    targetPosition = newTarget;
    StartMoving();
}

void MoveTowardsHandler::Update(float deltaTime) {
    if (!isMoving)
        return;
    if (GetRemainingDistance() > stoppingDistance) {
        currentPosition = MoveTowards(currentPosition, targetPosition, moveSpeed * deltaTime);
        return;
    }
    // Stopping before the event lets a listener call SetTarget and keep the new move running.
    StopMoving();
    OnTargetReached.Raise();
}

} // namespace varnel
