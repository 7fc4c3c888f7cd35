/*
 * Moves scene entities along a path of points and steers the shared dialogue camera, either along
 * such a path or on an orbit round an entity. StartStep puts the target at its first pose, and
 * UpdateStep then advances it by the frame time until the goal is reached and CompleteStep runs.
 * The camera variants reuse this flow but first take the dialogue camera under the scene root, and
 * give it back in their CompleteStep. Since that method is virtual, a move that ends early for
 * want of a target releases the camera too.
 */
#include "Scripts/MissionSystem/Cinematics/MoveCinematics.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Rotation.h"
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"

#include <limits>

namespace varnel {

VARNEL_REGISTER(MoveCinematic)
VARNEL_REGISTER(CameraCinematic)
VARNEL_REGISTER(RotateAroundCameraCinematic)

namespace {

/// A speed of 0 or less reaches its goal at once.
float StepLength(float speed, float deltaTime) {
    // The infinite step makes a jump independent of the frame time: speed 2 over 0.5 seconds gives
    // 1 unit, while speed 0 gives a step that covers whatever distance is left.
    return speed > 0 ? speed * deltaTime : std::numeric_limits<float>::infinity();
}

// Gives an empty handle when the variable is not set, so callers test the result before use.
Handle<SceneObject> DialogueCamera() {
    const Handle<TransformVariable> variable = ScriptableVariableHolder::Instance().DialogueCameraVariable;
    return variable ? variable->Existing() : Handle<SceneObject>();
}

/// Puts the dialogue camera under the scene root, switched on, keeping where it is. It stops aiming at whoever a
/// dialogue last framed, so that the cinematic's own rotation is what shows.
void TakeDialogueCamera(const Handle<SceneObject>& root) {
    if (const Handle<SceneObject> camera = DialogueCamera()) {
        camera->SetActive(true);
        camera->SetParent(root, true);
        if (const Handle<VirtualCamera> shot = camera->GetComponent<VirtualCamera>())
            shot->lookAt = nullptr;
    }
}

// Detaches the camera from the root while keeping its place in the world. It stays switched on and
// its aim stays cleared.
void ReleaseDialogueCamera() {
    if (const Handle<SceneObject> camera = DialogueCamera())
        camera->SetParent(nullptr, true);
}

} // namespace

// Move

Handle<SceneObject> MoveCinematic::GetTargetTransform() const {
    // The override wins over the entity. If it gives nothing, as when there is no dialogue camera,
    // the lookup falls through to the registered entity before it logs an error.
    if (const Handle<SceneObject> target = OverrideTarget())
        return target;
    if (const Handle<SceneObject> target = GetEntityTransform())
        return target;
    Log::Error("MoveCinematic: Entity with ID '{}' not found in EntityManager", EntityID());
    return {};
}

bool MoveCinematic::StartStep() {
    Cinematic::StartStep();
    // The path state is reset here so that a second start of the same object runs the path from P0
    // again.
    currentMovementIndex = 0;
    isMovingToAdditionalPoints = false;
    currentTarget = P1;
    isRotating = false;
    m_isPathFinished = false;
    const Handle<SceneObject> target = GetTargetTransform();
    if (target) {
        // The target is placed before the sound is played, so the sound comes from P0 and not from
        // where the entity stood before.
        target->SetLocalPosition(P0);
        SetRotation(*target);
    }
    PlayAudio(target ? target->Position() : kZero);
    if (!target)
        CompleteStep();
    return true;
}

void MoveCinematic::SetRotation(SceneObject& target) {
    if (!customRotation)
        return SetRotationToLookAtPoint(target, isMovingToAdditionalPoints ? currentTarget : P1);
    target.SetLocalRotation(Euler(Rotation));
    if (FinalRotation) {
        initialRotation = target.LocalRotation();
        // The turn is only set up here; Turn carries it out frame by frame, alongside the
        // movement.
        targetRotation = Euler(*FinalRotation);
        isRotating = true;
    }
}

void MoveCinematic::SetRotationToLookAtPoint(SceneObject& target, Vec3 point) const {
    if (customRotation)
        return;
    Vec3 direction = point - P0;
    // Dropping the height difference keeps the target upright when the goal lies above or below
    // P0.
    direction.y = 0;
    // The scene root's turn is added angle by angle, as the scenes were authored against.
    const Vec3 rootAngles = CinematicsParent ? EulerAngles(CinematicsParent->Rotation()) : Vec3(0);
    // The direction is local to the root but the rotation is set in world space, hence the added
    // angles: a local yaw of 45 degrees under a root turned by 90 gives a world yaw of 135.
    target.SetRotation(Euler(EulerAngles(LookRotation(direction)) + rootAngles));
}

bool MoveCinematic::MoveTowards(SceneObject& target, Vec3 goal, float speed, float deltaTime) {
    const Vec3 position = varnel::MoveTowards(target.LocalPosition(), goal, StepLength(speed, deltaTime));
    target.SetLocalPosition(position);
    const Vec3 left = goal - position;
    // The limit is a squared distance, so arrival means less than 0.1 units left. With 0.25 units
    // to go, speed 2 and a frame of 0.1 seconds, the step of 0.2 leaves 0.05, whose square 0.0025
    // counts as arrived. The target is not snapped onto the goal.
    return Dot(left, left) < kArrivalSquared;
}

void MoveCinematic::Move(SceneObject& target, float deltaTime) {
    // The path can be over while the step still waits for the turn. Going on would then read past
    // the end of AdditionalMovementPoints, since the index equals their count by that time.
    if (m_isPathFinished)
        return;
    if (isMovingToAdditionalPoints) {
        const float pointSpeed = AdditionalMovementPoints[currentMovementIndex].speed;
        if (MoveTowards(target, currentTarget, pointSpeed > 0 ? pointSpeed : Speed, deltaTime)) {
            // The index must advance first, because HandleMovementComplete reads it as the next
            // point to take up.
            ++currentMovementIndex;
            HandleMovementComplete(target);
        }
    } else if (MoveTowards(target, P1, Speed, deltaTime)) {
        HandleMovementComplete(target);
    }
}

// Chooses the next goal after an arrival, or ends the path. With two additional points, reaching
// P1 selects point 0, reaching that raises the index to 1 and selects point 1, and reaching that
// raises it to 2, which is no longer below the count, so the path is finished.
void MoveCinematic::HandleMovementComplete(SceneObject& target) {
    const int pointCount = static_cast<int>(AdditionalMovementPoints.size());
    if (isMovingToAdditionalPoints && currentMovementIndex < pointCount) {
        currentTarget = AdditionalMovementPoints[currentMovementIndex].position;
        return SetRotationToLookAtPoint(target, currentTarget);
    }
    if (!isMovingToAdditionalPoints && pointCount > 0) {
        isMovingToAdditionalPoints = true;
        currentMovementIndex = 0;
        currentTarget = AdditionalMovementPoints.front().position;
        return SetRotationToLookAtPoint(target, currentTarget);
    }
    m_isPathFinished = true;
    // Without WaitForRotationCompletion the step ends here even in mid-turn, and the target keeps
    // the rotation it has reached. Otherwise Turn calls Finish later.
    if (!(WaitForRotationCompletion && isRotating))
        Finish();
}

void MoveCinematic::UpdateStep() {
    if (IsStepComplete())
        return;
    // The target is looked up again on each update, so an entity that vanishes during the move
    // ends the step.
    const Handle<SceneObject> target = GetTargetTransform();
    if (!target) {
        CompleteStep();
        return;
    }
    Move(*target, Time::Delta());
    // Move may just have completed the step and played the after effects; turning the target after
    // that would alter a finished move.
    if (!IsStepComplete())
        Turn(*target, Time::Delta());
}

void MoveCinematic::Turn(SceneObject& target, float deltaTime) {
    if (!isRotating || !FinalRotation)
        return;
    target.SetLocalRotation(
        RotateTowards(target.LocalRotation(), targetRotation, StepLength(RotationSpeed, deltaTime)));
    if (Angle(target.LocalRotation(), targetRotation) >= kTurnDoneDegrees)
        return;
    // Snapping removes the last fraction of a degree, so the turn ends exactly on FinalRotation.
    target.SetLocalRotation(targetRotation);
    isRotating = false;
    // If the turn ends before the path, nothing happens here, and HandleMovementComplete finishes
    // the step once the path is done.
    if (WaitForRotationCompletion && m_isPathFinished)
        Finish();
}

// Ends a move that reached its goal. A move cut short for want of a target calls CompleteStep
// directly and so plays no after effects.
void MoveCinematic::Finish() {
    CompleteStep();
    PlayAfterEffects();
}

void MoveCinematic::PlayAfterEffects() const {
    const Handle<SceneObject> target = GetTargetTransform();
    if (!target)
        return;
    for (const std::unique_ptr<AfterEffect>& effect : AfterEffects)
        if (effect)
            effect->Play(*target);
}

// Camera move

Handle<SceneObject> CameraCinematic::OverrideTarget() const {
    return DialogueCamera();
}

bool CameraCinematic::StartStep() {
    // This overrides whatever the content says and must come before the base start, which reads
    // the flag to choose between Rotation and facing the path.
    customRotation = true;
    // The camera needs its new parent before the base start sets P0 and Rotation, as both are
    // local to that parent.
    TakeDialogueCamera(CinematicsParent);
    return MoveCinematic::StartStep();
}

bool CameraCinematic::CompleteStep() {
    ReleaseDialogueCamera();
    return MoveCinematic::CompleteStep();
}

// Orbit

Vec3 RotateAroundCameraCinematic::Direction(Vec2 yawPitch) {
    // Yaw is applied to the forward vector first, then pitch about the fixed right axis. At a yaw
    // of 90 degrees the vector lies along that axis, so pitch no longer changes it.
    return AngleAxis(yawPitch.y, kRight) * AngleAxis(yawPitch.x, kUp) * kForward;
}

bool RotateAroundCameraCinematic::StartStep() {
    Cinematic::StartStep();
    if (!HasEntity()) {
        Log::Error("RotateAroundCameraCinematic: Entity with ID '{}' not found in EntityManager", EntityID());
        CompleteStep();
        return false;
    }
    m_targetTransform = GetEntityTransform();
    TakeDialogueCamera(CinematicsParent);
    m_rotationProgress = 0;
    // Places the camera at the start of the arc at once, without waiting for the first update.
    UpdateCameraPosition();
    m_isRotating = true;
    PlayAudio(m_targetTransform ? m_targetTransform->Position() : kZero);
    return true;
}

void RotateAroundCameraCinematic::UpdateCameraPosition() const {
    const Handle<SceneObject> camera = DialogueCamera();
    if (!camera || !m_targetTransform)
        return;
    const float t = std::clamp(m_rotationProgress, 0.0f, 1.0f);
    // Angle and distance are blended by the same progress: from yaw 0 to 90 and offset 10 to 4,
    // halfway gives yaw 45 at distance 7. The centre is read anew each time, so the orbit follows
    // a moving entity.
    const Vec2 angle = StartAngle + (EndAngle - StartAngle) * t;
    const float distance = StartOffset + (EndOffset - StartOffset) * t;
    const Vec3 centre = m_targetTransform->Position();
    camera->SetPosition(centre + Direction(angle) * distance);
    camera->LookAt(centre);
}

void RotateAroundCameraCinematic::UpdateStep() {
    if (!m_isRotating)
        return;
    if (!m_targetTransform) {
        Log::Error("RotateAroundCameraCinematic: Entity with ID '{}' is gone", EntityID());
        CompleteStep();
        return;
    }
    // The arc is the length of the yaw and pitch difference taken as a plane vector. From (0, 0)
    // to (30, 40) it is 50 degrees, so a RotationSpeed of 25 takes 2 seconds.
    const float arc = Length(StartAngle - EndAngle);
    if (arc > 0)
        m_rotationProgress += RotationSpeed * Time::Delta() / arc;
    // A zero arc, which would otherwise be divided by, or a speed of 0 or less goes straight to
    // the end pose.
    if (arc > 0 && RotationSpeed > 0 && m_rotationProgress < 1)
        return UpdateCameraPosition();
    m_rotationProgress = 1;
    // The end pose is set before CompleteStep detaches the camera, so the camera is left exactly
    // there.
    UpdateCameraPosition();
    CompleteStep();
}

bool RotateAroundCameraCinematic::CompleteStep() {
    ReleaseDialogueCamera();
    m_isRotating = false;
    return Cinematic::CompleteStep();
}

} // namespace varnel
