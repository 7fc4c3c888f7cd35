#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Objects/Event.h"

namespace varnel {

/// Moves a point towards a target at a constant speed.
class MoveTowardsHandler {
public:
    MoveTowardsHandler(float speed, float arrivalRadius) : moveSpeed(speed), stoppingDistance(arrivalRadius) {}

    /// Raised by the Update after the one in which the point came within the stopping distance.
    Event<> OnTargetReached;

    void SetCurrentPosition(Vec3 position) { currentPosition = position; }
    /// Also starts moving.
    void SetTarget(Vec3 newTarget);
    void SetMoveSpeed(float newSpeed) { moveSpeed = std::max(0.0f, newSpeed); }
    void SetStoppingDistance(float newDistance) { stoppingDistance = std::max(0.0f, newDistance); }
    void StartMoving() { isMoving = true; }
    void StopMoving() { isMoving = false; }
    void Update(float deltaTime);

    [[nodiscard]] bool IsMoving() const { return isMoving; }
    [[nodiscard]] float GetRemainingDistance() const { return Distance(currentPosition, targetPosition); }
    [[nodiscard]] Vec3 GetCurrentPosition() const { return currentPosition; }
    [[nodiscard]] Vec3 GetTargetPosition() const { return targetPosition; }

private:
    Vec3 currentPosition;
    Vec3 targetPosition;
    float moveSpeed;
    float stoppingDistance;
    bool isMoving = false;
};

/// An asset kind that holds nothing.
class LerpingPointList : public Asset {
    VARNEL_CLASS(LerpingPointList, Asset)
};

} // namespace varnel
