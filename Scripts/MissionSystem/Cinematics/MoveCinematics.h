#pragma once

#include "Scripts/MissionSystem/Cinematics/Cinematic.h"

namespace varnel {

/// A goal of a move after P1. Local, like the move's own points.
struct AdditionalMovementPoint {
    Vec3 position;
    /// Units a second; 0 or less uses the move's Speed.
    float speed = 0;

    VARNEL_RECORD(AdditionalMovementPoint, position, speed)
};

/// Walks its target from P0 to P1 and on through the additional points, all local to the target's parent (the scene
/// root for the scene's entities). It faces each goal as it takes it up, the direction always measured from P0, or,
/// with customRotation, stands at Rotation and may turn to FinalRotation meanwhile. A speed of 0 or less jumps to the
/// goal. Completes at the end of the path (and of the turn, with WaitForRotationCompletion), then plays AfterEffects
/// on the target. A target that cannot be found is logged and completes the move.
class MoveCinematic : public Cinematic {
public:
    static constexpr float kArrivalSquared = 0.01f;
    static constexpr float kTurnDoneDegrees = 0.1f;

    Vec3 P0;
    Vec3 P1;
    /// Units a second.
    float Speed = 1;
    bool customRotation = false;
    /// Local Euler angles in degrees, with customRotation.
    Vec3 Rotation;
    std::optional<Vec3> FinalRotation;
    /// Degrees a second; 0 or less turns at once.
    float RotationSpeed = 1;
    bool WaitForRotationCompletion = false;
    std::vector<AdditionalMovementPoint> AdditionalMovementPoints;
    std::vector<std::unique_ptr<AfterEffect>> AfterEffects;

    /// Moves this in place of the registered entity when set.
    [[nodiscard]] virtual Handle<SceneObject> OverrideTarget() const { return {}; }

    bool StartStep() override;
    void UpdateStep() override;

    /// Steps the local position towards `goal`; true once within reach of it.
    static bool MoveTowards(SceneObject& target, Vec3 goal, float speed, float deltaTime);

protected:
    [[nodiscard]] Handle<SceneObject> GetTargetTransform() const;

private:
    void SetRotation(SceneObject& target);
    void SetRotationToLookAtPoint(SceneObject& target, Vec3 point) const;
    void Move(SceneObject& target, float deltaTime);
    void HandleMovementComplete(SceneObject& target);
    void Turn(SceneObject& target, float deltaTime);
    void Finish();
    void PlayAfterEffects() const;

    int currentMovementIndex = 0;
    Vec3 currentTarget;
    bool isMovingToAdditionalPoints = false;
    /// The local rotation as the turn to FinalRotation began.
    Quat initialRotation = kIdentity;
    Quat targetRotation = kIdentity;
    bool isRotating = false;
    bool m_isPathFinished = false;

    VARNEL_CLASS(MoveCinematic, Cinematic, P0, P1, Speed, customRotation, Rotation, FinalRotation, RotationSpeed,
                 WaitForRotationCompletion, AdditionalMovementPoints, AfterEffects)
};

/// The same move applied to the dialogue camera, always at its own Rotation, relative to the scene root. The camera
/// is under the root while it moves and back at the top of the scene once the move completes.
class CameraCinematic : public MoveCinematic {
public:
    [[nodiscard]] Handle<SceneObject> OverrideTarget() const override;
    [[nodiscard]] bool RequireEntityData() const override { return false; }

    bool StartStep() override;
    bool CompleteStep() override;

    VARNEL_CLASS(CameraCinematic, MoveCinematic)
};

/// Swings the dialogue camera about its entity from StartAngle to EndAngle (x yaw about the world up axis, y pitch
/// about the world right axis, degrees) and from StartOffset to EndOffset metres away, aiming at the entity.
class RotateAroundCameraCinematic : public Cinematic {
public:
    /// Degrees a second along the arc.
    float RotationSpeed = 30;
    Vec2 StartAngle{0, 0};
    Vec2 EndAngle{0, 0};
    float StartOffset = 10;
    float EndOffset = 10;

    /// The camera's offset from the entity at the start and the end.
    [[nodiscard]] Vec3 StartPos() const { return Direction(StartAngle) * StartOffset; }
    [[nodiscard]] Vec3 EndPos() const { return Direction(EndAngle) * EndOffset; }

    bool StartStep() override;
    void UpdateStep() override;
    bool CompleteStep() override;

private:
    [[nodiscard]] static Vec3 Direction(Vec2 yawPitch);
    void UpdateCameraPosition() const;

    Handle<SceneObject> m_targetTransform;
    float m_rotationProgress = 0;
    bool m_isRotating = false;

    VARNEL_CLASS(RotateAroundCameraCinematic, Cinematic, RotationSpeed, StartAngle, EndAngle, StartOffset, EndOffset)
};

} // namespace varnel
