/*
 * Runs two steps that send the player to a registered entity, one of which moves that entity along
 * waypoints. Starting looks up target and player, then sets up the marker and the camera turn.
 * Each update advances the turn, completes the step if either object is gone, and otherwise
 * compares their distance with a limit. A failed start is not retried: the empty handle it leaves
 * makes the first update complete the step.
 */
#include "Scripts/MissionSystem/Steps/TargetSteps.h"

#include "Engine/Loop/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Indicators/TargetMarker.h"
#include "Scripts/Core/Utilities/SceneUtility.h"
#include "Scripts/MissionSystem/Entities/EntityManager.h"
#include "Scripts/Player/Camera/CameraRigManager.h"
#include "Scripts/UI/Overlays/ScreenFade.h"

namespace varnel {

VARNEL_REGISTER(ChaseMissionVehicle)
VARNEL_REGISTER(ChaseMissionStep)
VARNEL_REGISTER(InteractMissionStep)

namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kChaseMarkerColor = "#FF6B35";
constexpr std::string_view kInteractMarkerColor = "#C87A0A";

/// A child of the target at the height of its drawn middle, carrying an off-screen target marker.
Handle<TargetMarker> MakeMarker(SceneObject& target, std::string_view name, Color color, bool distanceText) {
    SceneObject& marker = Scenes().Create(std::string(name));
    marker.SetParent(target);
    const float middle = Utility::CalculateBounds(target).center.y;
    marker.SetPositionAndRotation(target.Position() + Vec3(0, middle, 0), target.Rotation());
    auto& component = marker.AddComponent<TargetMarker>();
    component.color = color;
    component.needsDistanceText = distanceText;
    return component;
}

// Destroys the whole marker object, not just its component. Clearing the handle makes a second
// call do nothing, so completing and cancelling can both call this unchecked.
void DestroyMarker(Handle<TargetMarker>& marker) {
    if (marker)
        marker->Owner().Destroy();
    marker = nullptr;
}

} // namespace

// Camera turn

void TargetCameraTurn::Start() {
    _isRunning = true;
    _hasStarted = false;
    _startTime = Time::Now();
}

// Clamped because the turn still counts as running between its deadline and the next Update.
// Started at 10 s with a duration of 3, it gives 1.8 at 11.2 s and 0 at 13.5 s.
float TargetCameraTurn::Remaining(float duration) const {
    return _isRunning ? std::max(0.0f, duration - (Time::Now() - _startTime)) : 0.0f;
}

// False comes on one frame per turn, the one that finds the time used up, and that frame no longer
// moves the camera. True also covers having nothing to do: no turn running, or no rig.
bool TargetCameraTurn::Update(const SceneObject& player, const SceneObject& target, float duration, float multiplier) {
    if (!_isRunning)
        return true;
    const Handle<CameraRigManager> rig = CameraRigManager::Existing();
    // Without a rig the turn stays running and its clock goes on, so a rig that appears after the
    // deadline ends the turn without moving.
    if (!rig)
        return true;
    _hasStarted = true;
    if (Time::Now() - _startTime >= duration) {
        _isRunning = false;
        return false;
    }
    const Vec3 direction = Normalized(target.Position() - player.Position());
    rig->LookTowardsDirection(direction, Time::Delta(), false, multiplier, Vec2(0, 0));
    return true;
}

// Chase

std::string ChaseMissionStep::StepInfo() const {
    const std::string authored = MissionStep::StepInfo();
    return authored.empty() ? "Chase " + TargetEntityID : authored;
}

std::optional<Vec3> ChaseMissionStep::Target() const {
    return m_target ? std::optional(m_target->Position()) : std::nullopt;
}

bool ChaseMissionStep::StartStep() {
    // Comes first so that the completion flag is cleared even when a lookup below fails;
    // UpdateStep returns early on a set flag and could not end the step.
    MissionStep::StartStep();
    m_targetEntity = EntityManager::Instance().GetEntity(TargetEntityID);
    if (!m_targetEntity) {
        Log::Error("ChaseMissionStep: Target entity with ID '{}' not found in EntityManager", TargetEntityID);
        return false;
    }
    m_target = m_targetEntity->Owner();
    m_playerTransform = Scenes().FindWithTag(kPlayerTag);
    if (!m_playerTransform) {
        Log::Error("ChaseMissionStep: Player not found. Make sure the player has the 'Player' tag.");
        return false;
    }
    _isTargetInRange = false;
    _currentDistance = std::numeric_limits<float>::max();
    _isTargetDestroyed = false;
    _currentWaypointIndex = 0;
    // Set before InitializeWaypoints, which clears it again when there are no waypoints.
    m_isMoving = true;
    InitializeWaypoints();
    if (ShowTargetIndicator)
        m_targetComponent =
            MakeMarker(*m_target, "ChaseTarget", Color::FromHex(kChaseMarkerColor).value_or(Colors::kRed), true);
    if (LookAtTargetAtStart) {
        m_cameraTurn.Start();
        Log::Info("ChaseMissionStep: Starting camera look at target '{}' for {} seconds", TargetEntityID,
                  LookAtTargetDuration);
    }
    ScreenFade::Instance().FadeOut();
    return true;
}

void ChaseMissionStep::InitializeWaypoints() {
    if (Waypoints.empty()) {
        Log::Warning("ChaseMissionStep: No waypoints defined for target '{}'. Entity will remain stationary.",
                     TargetEntityID);
        m_isMoving = false;
        return;
    }
    _currentTargetPosition = Waypoints.front();
    // After the teleport the distance to the first waypoint is 0, so with the default reach of 1
    // the first MoveTarget already heads for the second, if there is one.
    if (TeleportToFirstWaypoint) {
        m_target->SetPosition(Waypoints.front());
        Log::Info("ChaseMissionStep: Teleported target '{}' to first waypoint position: {}", TargetEntityID,
                  Waypoints.front());
    }
    Log::Info("ChaseMissionStep: Initialized waypoint system for '{}' with {} waypoints", TargetEntityID,
              Waypoints.size());
}

void ChaseMissionStep::UpdateStep() {
    if (IsStepComplete())
        return;
    if (m_cameraTurn.IsRunning() && m_target && m_playerTransform &&
        !m_cameraTurn.Update(*m_playerTransform, *m_target, LookAtTargetDuration, CameraLookSpeedMultiplier))
        Log::Info("ChaseMissionStep: Completed camera look at target '{}'", TargetEntityID);
    if (EndIfTargetGone())
        return;
    if (!m_playerTransform) {
        Log::Warning("ChaseMissionStep: no player to chase '{}' - chase completed", TargetEntityID);
        CompleteStep();
        return;
    }
    // Both handles are known to be set here, and MoveTarget uses the target unchecked. Moving
    // first makes the distance below use this frame's position.
    MoveTarget();
    _currentDistance = Distance(m_playerTransform->Position(), m_target->Position());
    _isTargetInRange = _currentDistance <= ChaseCompletionDistance;
    // Too far is tested before caught, so it wins when both hold: with a maximum of 2 m and a
    // completion distance of 3 m, a distance of 2.5 m logs a failure.
    if (MaxChaseDistance > 0 && _currentDistance > MaxChaseDistance) {
        Log::Warning("ChaseMissionStep: Target '{}' is too far away ({:.1f}m > {}m) - chase failed", TargetEntityID,
                     _currentDistance, MaxChaseDistance);
        CompleteStep();
    } else if (_isTargetInRange) {
        Log::Info("ChaseMissionStep: Successfully caught up to target '{}' at distance {:.1f}m", TargetEntityID,
                  _currentDistance);
        CompleteStep();
    }
}

/// True when the target is gone and the frame should go no further. With neither ending chosen for a lost target,
/// nothing else could end the chase, so it ends as well.
bool ChaseMissionStep::EndIfTargetGone() {
    // Either sign is enough: an empty handle, or an id no longer in the registry. The two flags
    // below choose only the log line, and FailIfTargetDestroyed wins when both are set.
    if (m_target && EntityManager::Instance().HasEntity(TargetEntityID))
        return false;
    _isTargetDestroyed = true;
    if (FailIfTargetDestroyed)
        Log::Warning("ChaseMissionStep: Target '{}' was destroyed - chase failed", TargetEntityID);
    else if (CompleteIfTargetDestroyed)
        Log::Info("ChaseMissionStep: Target '{}' was destroyed - chase completed", TargetEntityID);
    else
        Log::Warning("ChaseMissionStep: Target '{}' is gone and nothing else can end the chase - chase completed",
                     TargetEntityID);
    CompleteStep();
    return true;
}

void ChaseMissionStep::MoveTarget() {
    if (!m_isMoving || Waypoints.empty())
        return;
    if (Distance(m_target->Position(), _currentTargetPosition) <= WaypointReachDistance) {
        // With three waypoints and no loop the index goes 0, 1, 2 and ends at 3, one past the
        // last, so it must not index Waypoints once the target has stopped.
        const int previous = _currentWaypointIndex++;
        if (_currentWaypointIndex < static_cast<int>(Waypoints.size())) {
            _currentTargetPosition = Waypoints[_currentWaypointIndex];
            Log::Info("ChaseMissionStep: Target '{}' reached waypoint {}, moving to waypoint {}", TargetEntityID,
                      previous, _currentWaypointIndex);
        } else if (LoopWaypoints) {
            _currentWaypointIndex = 0;
            _currentTargetPosition = Waypoints.front();
            Log::Info("ChaseMissionStep: Target '{}' completed waypoint loop, restarting", TargetEntityID);
        } else {
            m_isMoving = false;
            Log::Info("ChaseMissionStep: Target '{}' reached final waypoint, stopping movement", TargetEntityID);
            return;
        }
    }
    const Vec3 direction = Normalized(_currentTargetPosition - m_target->Position());
    if (direction != kZero)
        m_target->SetRotation(
            RotateTowards(m_target->Rotation(), LookRotation(direction), kRotationSpeed * Time::Delta()));
    // Movement follows the target's own forward, not the line to the waypoint, so it rounds
    // corners: at 5 m/s and 180 degrees a second the radius is about 5 / 3.14 = 1.6 m.
    m_target->SetPosition(m_target->Position() + m_target->Forward() * MovementSpeed * Time::Delta());
}

bool ChaseMissionStep::CompleteStep() {
    // Removed before the base call raises OnStepComplete, so handlers find no marker.
    RemoveMarker();
    return MissionStep::CompleteStep();
}

// Does not go through CompleteStep, so no event is raised and IsStepComplete stays false.
void ChaseMissionStep::CancelStep() {
    RemoveMarker();
    m_cameraTurn.Stop();
}

void ChaseMissionStep::RemoveMarker() {
    DestroyMarker(m_targetComponent);
}

Handle<SceneObject> ChaseMissionStep::Marker() const {
    return m_targetComponent ? Handle<SceneObject>(m_targetComponent->Owner()) : nullptr;
}

void ChaseMissionStep::StartLookAtTarget() {
    // A turn in progress is left alone, so repeated calls do not extend it. Only UpdateStep
    // advances a turn, so one started after completion moves nothing.
    if (m_cameraTurn.IsRunning() || !m_target)
        return;
    m_cameraTurn.Start();
    Log::Info("ChaseMissionStep: Manually started camera look at target '{}'", TargetEntityID);
}

void ChaseMissionStep::StopLookAtTarget() {
    m_cameraTurn.Stop();
    Log::Info("ChaseMissionStep: Stopped camera look at target '{}'", TargetEntityID);
}

// Interact

std::string InteractMissionStep::StepInfo() const {
    const std::string authored = MissionStep::StepInfo();
    return authored.empty() ? "Interact with " + TargetID : authored;
}

std::optional<Vec3> InteractMissionStep::Target() const {
    return m_target ? std::optional(m_target->Position()) : std::nullopt;
}

bool InteractMissionStep::StartStep() {
    MissionStep::StartStep();
    EntityManager& registry = EntityManager::Instance();
    if (!registry.HasEntity(TargetID)) {
        Log::Error("Target with ID '{}' not found in NPCManager. Make sure it was spawned in a previous step.",
                   TargetID);
        return false;
    }
    // If the handle is empty the start goes on without a marker, and the first update completes
    // the step.
    if (const Handle<SpawnableEntity> entity = registry.GetEntity(TargetID))
        m_target = entity->Owner();
    m_playerTransform = Scenes().FindWithTag(kPlayerTag);
    if (!m_playerTransform) {
        Log::Error("Player not found. Make sure the player has the 'Player' tag.");
        return false;
    }
    _isPlayerInRange = false;
    m_reached = false;
    if (m_target)
        m_targetComponent =
            MakeMarker(*m_target, "Target", Color::FromHex(kInteractMarkerColor).value_or(Colors::kWhite), false);
    if (LookAtTargetAtStart) {
        m_cameraTurn.Start();
        Log::Info("InteractMissionStep: Starting camera look at target '{}' for {} seconds", TargetID,
                  LookAtTargetDuration);
    }
    ScreenFade::Instance().FadeOut();
    return true;
}

void InteractMissionStep::UpdateStep() {
    if (IsStepComplete())
        return;
    if (m_cameraTurn.IsRunning() && m_target && m_playerTransform &&
        !m_cameraTurn.Update(*m_playerTransform, *m_target, LookAtTargetDuration, CameraLookSpeedMultiplier))
        Log::Info("InteractMissionStep: Completed camera look at target '{}'", TargetID);
    // Only the handles are tested here; unlike the chase, this step asks the registry at its start
    // alone. When both are gone the log names the target.
    if (!m_target || !m_playerTransform) {
        // Nothing else could end the step: it would hold the mission for good.
        Log::Warning("InteractMissionStep: {} is gone; the step completes", m_target ? "the player" : TargetID);
        CompleteStep();
        return;
    }
    const Vec3 offset = m_playerTransform->Position() - m_target->Position();
    // Comparing squares avoids a square root: with a radius of 3, an offset of (2, 0, 2) gives 8
    // against 9 and is in range, while (3, 0, 1) gives 10 and is not.
    _isPlayerInRange = SquaredLength(offset) <= InteractionRadius * InteractionRadius;
    if (_isPlayerInRange) {
        Log::Info("Player is within range of NPC: {}", TargetID);
        CompleteStep();
    }
}

bool InteractMissionStep::CompleteStep() {
    RemoveMarker();
    return MissionStep::CompleteStep();
}

void InteractMissionStep::CancelStep() {
    RemoveMarker();
    m_cameraTurn.Stop();
}

void InteractMissionStep::RemoveMarker() {
    DestroyMarker(m_targetComponent);
}

Handle<SceneObject> InteractMissionStep::Marker() const {
    return m_targetComponent ? Handle<SceneObject>(m_targetComponent->Owner()) : nullptr;
}

void InteractMissionStep::StartLookAtTarget() {
    // Needs the target that StartStep finds; a call before that, or during a turn, does nothing.
    if (m_cameraTurn.IsRunning() || !m_target)
        return;
    m_cameraTurn.Start();
    Log::Info("InteractMissionStep: Manually started camera look at target '{}'", TargetID);
}

void InteractMissionStep::StopLookAtTarget() {
    m_cameraTurn.Stop();
    Log::Info("InteractMissionStep: Stopped camera look at target '{}'", TargetID);
}

} // namespace varnel
