#pragma once

#include "Engine/Math/Rotation.h"
#include "Scripts/MissionSystem/Steps/StepBase.h"

#include <limits>

namespace varnel {

class SceneObject;
class SpawnableEntity;
class TargetMarker;

/// Marks a chase vehicle's object; it has no behaviour.
class ChaseMissionVehicle : public Component {
    VARNEL_CLASS(ChaseMissionVehicle, Component)
};

/// The opening camera turn of a step with a target: for its duration the camera rig is turned, each frame, towards
/// the target as the player sees it. It decides nothing about the step.
class TargetCameraTurn {
public:
    void Start();
    void Stop() { _isRunning = false; }
    [[nodiscard]] bool IsRunning() const { return _isRunning; }
    /// Seconds left; 0 when no turn is running.
    [[nodiscard]] float Remaining(float duration) const;
    /// False once the turn has run for `duration` and stopped.
    bool Update(const SceneObject& player, const SceneObject& target, float duration, float multiplier);

private:
    bool _isRunning = false;
    bool _hasStarted = false;
    float _startTime = 0;
};

/// Makes the player catch a registered entity that flees along waypoints, moved by the step itself at MovementSpeed
/// and turning at 180 degrees a second. It ends when the player comes within ChaseCompletionDistance (caught), when
/// the target is farther than MaxChaseDistance (lost), or when the target is gone; every ending completes the step.
/// A chase without a target or a player logs that and completes on its first frame.
class ChaseMissionStep : public MissionStep {
public:
    static constexpr float kRotationSpeed = 180;

    std::string TargetEntityID;
    /// Metres, in 3D.
    float ChaseCompletionDistance = 3;
    /// Metres; 0 means no limit.
    float MaxChaseDistance = 0;
    bool ShowTargetIndicator = true;
    bool FailIfTargetDestroyed = true;
    bool CompleteIfTargetDestroyed = false;
    bool LookAtTargetAtStart = true;
    /// Seconds.
    float LookAtTargetDuration = 3;
    /// Kept for authors; the camera turn does not read it.
    bool SmoothCameraMovement = true;
    float CameraLookSpeedMultiplier = 1;
    /// World positions.
    std::vector<Vec3> Waypoints;
    /// Metres a second.
    float MovementSpeed = 5;
    float WaypointReachDistance = 1;
    bool LoopWaypoints = false;
    bool TeleportToFirstWaypoint = false;

    /// The authored text, or "Chase " + the target's id.
    [[nodiscard]] std::string StepInfo() const override;
    /// The fleeing target while it is there.
    [[nodiscard]] std::optional<Vec3> Target() const override;
    bool StartStep() override;
    void UpdateStep() override;
    bool CompleteStep() override;
    void CancelStep() override;

    void StartLookAtTarget();
    void StopLookAtTarget();
    [[nodiscard]] bool IsLookingAtTarget() const { return m_cameraTurn.IsRunning(); }
    [[nodiscard]] float GetRemainingLookAtTime() const { return m_cameraTurn.Remaining(LookAtTargetDuration); }

    [[nodiscard]] bool IsTargetInRange() const { return _isTargetInRange; }
    [[nodiscard]] float CurrentDistance() const { return _currentDistance; }
    [[nodiscard]] bool IsTargetDestroyed() const { return _isTargetDestroyed; }
    [[nodiscard]] int CurrentWaypointIndex() const { return _currentWaypointIndex; }
    [[nodiscard]] Vec3 CurrentTargetPosition() const { return _currentTargetPosition; }
    /// The marker's object; absent without one.
    [[nodiscard]] Handle<SceneObject> Marker() const;

private:
    void InitializeWaypoints();
    bool EndIfTargetGone();
    void MoveTarget();
    void RemoveMarker();

    bool _isTargetInRange = false;
    float _currentDistance = std::numeric_limits<float>::max();
    bool _isTargetDestroyed = false;
    int _currentWaypointIndex = 0;
    Vec3 _currentTargetPosition{0, 0, 0};

    Handle<SceneObject> m_target;
    Handle<SceneObject> m_playerTransform;
    Handle<TargetMarker> m_targetComponent;
    Handle<SpawnableEntity> m_targetEntity;
    bool m_isMoving = false;
    TargetCameraTurn m_cameraTurn;

    VARNEL_CLASS(ChaseMissionStep, MissionStep, TargetEntityID, ChaseCompletionDistance, MaxChaseDistance,
                 ShowTargetIndicator, FailIfTargetDestroyed, CompleteIfTargetDestroyed, LookAtTargetAtStart,
                 LookAtTargetDuration, SmoothCameraMovement, CameraLookSpeedMultiplier, Waypoints, MovementSpeed,
                 WaypointReachDistance, LoopWaypoints, TeleportToFirstWaypoint)
};

/// Asks the player to go to a registered entity, marked on screen, and completes on the first frame the player is
/// within InteractionRadius; no button is involved. A target that is missing at the start, or gone later, is logged
/// and the step completes, so that the mission goes on.
class InteractMissionStep : public MissionStep {
public:
    std::string TargetID;
    /// Metres, in 3D.
    float InteractionRadius = 3;
    bool LookAtTargetAtStart = true;
    /// Seconds.
    float LookAtTargetDuration = 3;
    /// Kept for authors; the camera turn does not read it.
    bool SmoothCameraMovement = true;
    float CameraLookSpeedMultiplier = 1;

    /// The authored text, or "Interact with " + the target's id.
    [[nodiscard]] std::string StepInfo() const override;
    [[nodiscard]] std::optional<Vec3> Target() const override;
    bool StartStep() override;
    void UpdateStep() override;
    bool CompleteStep() override;
    void CancelStep() override;

    void StartLookAtTarget();
    void StopLookAtTarget();
    [[nodiscard]] bool IsLookingAtTarget() const { return m_cameraTurn.IsRunning(); }
    [[nodiscard]] float GetRemainingLookAtTime() const { return m_cameraTurn.Remaining(LookAtTargetDuration); }

    [[nodiscard]] bool IsPlayerInRange() const { return _isPlayerInRange; }
    [[nodiscard]] Handle<SceneObject> Marker() const;

private:
    void RemoveMarker();

    bool _isPlayerInRange = false;
    Handle<SceneObject> m_target;
    Handle<SceneObject> m_playerTransform;
    /// Cleared at each start; the range check alone ends the step.
    bool m_reached = false;
    Handle<TargetMarker> m_targetComponent;
    TargetCameraTurn m_cameraTurn;

    VARNEL_CLASS(InteractMissionStep, MissionStep, TargetID, InteractionRadius, LookAtTargetAtStart,
                 LookAtTargetDuration, SmoothCameraMovement, CameraLookSpeedMultiplier)
};

} // namespace varnel
