/*
 * Steers a navigation agent towards a goal while the enemy's animation blend and facing follow the
 * agent's velocity. A walk starts in FindParts, which fills the handles the later steps depend on,
 * and then sets up the agent. Each step updates the blend, then the facing, and last asks
 * FinishIfArrivedOrLost whether the walk is over. EndCommand halts an agent that is still under
 * way and zeroes the blend.
 */
#include "Scripts/Enemy/AI/Commands/Movement/MoveCommands.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Loop/Time.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Scripts/Core/Utilities/SceneUtility.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"

namespace varnel {
namespace {

/// Below this squared speed the enemy keeps its facing.
constexpr float kTurningSquaredSpeed = 0.1f;
/// A target that moved this far, squared, gets a new destination.
constexpr float kRetargetSquaredDistance = 1;

} // namespace

VARNEL_REGISTER(MovementCommand)
VARNEL_REGISTER(MoveToPositionCommand)
VARNEL_REGISTER(MoveToTransformCommand)

void MovementCommand::SetAnimationTransition(const AnimationTransition& transition) {
    animationTransition = transition;
    // The component handle is filled by FindParts, so before that the transition is only stored,
    // and FindParts plays it when the command starts.
    if (animationComponent)
        InitializeAnimationState();
}

bool MovementCommand::FindParts(AIController& controller) {
    transform = Handle<SceneObject>::FromId(controller.Owner().Id());
    navAgent = controller.GetComponent<NavigationAgent>();
    if (!navAgent) {
        varnel::Log::Error("NavigationAgent component not found on AI controller SceneObject!");
        isComplete = true;
        return false;
    }
    // Without a transition the component is not looked up, so the mixer stays null and the blend
    // steps do nothing.
    if (animationTransition) {
        animationComponent = controller.GetComponent<AnimationComponent>();
        if (!animationComponent)
            varnel::Log::Warning("AnimationComponent not found on AI controller SceneObject. Animation will not play.");
        else
            InitializeAnimationState();
    }
    return true;
}

void MovementCommand::InitializeAnimationState() {
    const Handle<AnimationState> state = animationComponent->Play(animationTransition);
    // Only a linear mixer has a speed blend to drive. Any other animation plays as it is, and a
    // null mixer tells the later steps to leave it alone.
    mixerState = state && state->Kind() == AnimationKind::LinearMixer ? state : nullptr;
    if (mixerState)
        mixerState->SetParameter(0.0f);
}

// Guards the calls that stop the agent at the end of a walk, when it may have been destroyed,
// disabled or moved off the mesh.
bool MovementCommand::IsAgentUsable() const {
    return navAgent && navAgent->IsActiveAndEnabled() && navAgent->IsOnNavigationMesh();
}

void MovementCommand::UpdateAnimationState() {
    // The Animator float is written only alongside a linear mixer, so `parameterName` has no
    // effect without one.
    if (!animationComponent || !mixerState || !navAgent)
        return;
    // At 2.5 metres a second and the default `maxSpeed` of 5 the blend is 0.5; at 7 it is held at
    // 1. The lower bound on the divisor keeps a zero or negative `maxSpeed` from breaking the
    // division.
    const float blend = std::clamp(Length(navAgent->Velocity()) / std::max(maxSpeed, kMinDirectionLength), 0.0f, 1.0f);
    mixerState->SetParameter(blend);
    if (!parameterName.empty())
        if (const Handle<Animator> animator = animationComponent->GetAnimator())
            animator->SetFloat(parameterName, blend);
}

// Reads the agent and the transform unchecked, so callers must have tested the agent first.
void MovementCommand::UpdateLookDirection() {
    const Vec3 velocity = navAgent->Velocity();
    // The limit of 0.1 is squared and stands for about 0.32 metres a second.
    if (SquaredLength(velocity) <= kTurningSquaredSpeed)
        return;
    const Vec3 direction = Normalized(Utility::AsXZOnlyV3(velocity));
    // A purely vertical velocity flattens to zero and leaves no heading to look along.
    if (direction == kZero)
        return;
    // A share of the remaining turn, not a fixed angle: with a speed of 10 and a frame of 0.02
    // seconds, each step closes a fifth of what is left, so the turn slows as it nears its end.
    // The cap at 1 stops a long frame from overshooting.
    const float share = std::min(Time::Delta() * rotationSpeed, 1.0f);
    if (share <= 0)
        return;
    transform->SetRotation(Slerp(transform->Rotation(), LookRotation(direction), share));
}

void MovementCommand::ZeroBlend() {
    if (mixerState)
        mixerState->SetParameter(0.0f);
}

// True means both "arrived" and "still walking"; `isComplete` tells them apart. False comes only
// with a path that is not complete.
bool MovementCommand::FinishIfArrivedOrLost() {
    const auto stop = [this] {
        isComplete = true;
        if (IsAgentUsable())
            navAgent->SetStopped(true);
        ZeroBlend();
    };
    // Tested before the path status, so an agent that counts as arrived succeeds whatever its path
    // says.
    if (Utility::ReachedDestination(*navAgent)) {
        stop();
        return true;
    }
    if (navAgent->GetPathStatus() != PathStatus::Complete) {
        varnel::Log::Warning("NavigationAgent could not find a complete path to target!");
        stop();
        return false;
    }
    return true;
}

MoveToPositionCommand::MoveToPositionCommand(Vec3 position, float stoppingDistance)
    : targetPosition(position), acceptableDistance(stoppingDistance) {}

MoveToPositionCommand::MoveToPositionCommand(Vec3 position, const AnimationTransition& transition,
                                             float stoppingDistance, float maxNavSpeed, std::string parameter)
    : targetPosition(position), acceptableDistance(stoppingDistance) {
    // These belong to the base class, so the initialiser list cannot set them.
    animationTransition = transition;
    maxSpeed = maxNavSpeed;
    parameterName = std::move(parameter);
}

// The stopping distance is handed to the agent, as for a moving target, so that arrival means what the issuer asked.
bool MoveToPositionCommand::InitializeCommand(AIController& controller) {
    if (!FindParts(controller))
        return false;
    navAgent->stoppingDistance = acceptableDistance;
    navAgent->SetEnabled(true);
    navAgent->SetDestination(targetPosition);
    // Walks end by stopping the agent, so it may still be halted from the one before and has to be
    // released.
    navAgent->SetStopped(false);
    return true;
}

bool MoveToPositionCommand::ExecuteCommand(AIController&) {
    if (!navAgent) {
        isComplete = true;
        return false;
    }
    UpdateAnimationState();
    if (lookAtMovementDirection)
        UpdateLookDirection();
    // Must stay last: on arrival it zeroes the blend, which a later UpdateAnimationState could
    // raise again from leftover velocity.
    return FinishIfArrivedOrLost();
}

void MoveToPositionCommand::EndCommand(bool success) {
    MovementCommand::EndCommand(success);
    // A walk that finished by itself has already stopped the agent; this catches one that ends
    // while still moving.
    if (IsAgentUsable() && !navAgent->IsStopped())
        navAgent->SetStopped(true);
    ZeroBlend();
}

MoveToPositionCommand::MoveToPositionCommand(Vec3 position, const AnimationTransition& transition,
                                             float stoppingDistance, float maxNavSpeed, bool lookInMovementDirection,
                                             float rotateSpeed, std::string parameter)
    : MoveToPositionCommand(position, transition, stoppingDistance, maxNavSpeed, std::move(parameter)) {
    lookAtMovementDirection = lookInMovementDirection;
    rotationSpeed = rotateSpeed;
}

MoveToTransformCommand::MoveToTransformCommand(Handle<SceneObject> target, float offsetFromTarget,
                                               float stoppingDistance, bool faceTarget)
    : targetTransform(target),
      lookAtTarget(faceTarget),
      acceptableDistance(stoppingDistance),
      offset(offsetFromTarget) {}

MoveToTransformCommand::MoveToTransformCommand(Handle<SceneObject> target, const AnimationTransition& transition,
                                               float offsetFromTarget, float stoppingDistance, float maxNavSpeed,
                                               bool faceTarget, std::string parameter)
    : MoveToTransformCommand(target, offsetFromTarget, stoppingDistance, faceTarget) {
    animationTransition = transition;
    maxSpeed = maxNavSpeed;
    parameterName = std::move(parameter);
}

MoveToTransformCommand::MoveToTransformCommand(Handle<SceneObject> target, const AnimationTransition& transition,
                                               float offsetFromTarget, float stoppingDistance, float maxNavSpeed,
                                               bool faceTarget, bool lookInMovementDirection, float rotateSpeed,
                                               std::string parameter)
    : MoveToTransformCommand(target, transition, offsetFromTarget, stoppingDistance, maxNavSpeed, faceTarget,
                             std::move(parameter)) {
    lookAtMovementDirection = lookInMovementDirection;
    rotationSpeed = rotateSpeed;
}

bool MoveToTransformCommand::InitializeCommand(AIController& controller) {
    if (!FindParts(controller))
        return false;
    navAgent->stoppingDistance = acceptableDistance;
    navAgent->SetEnabled(true);
    // Without a target the agent gets no destination here, and the first ExecuteCommand ends the
    // command with failure.
    if (targetTransform)
        UpdateDestination();
    navAgent->SetStopped(false);
    return true;
}

// Needs a live target and agent. With the enemy at x = 0, the target at x = 10 and an offset of 2,
// the destination is x = 8, at the target's own height because the direction is flat.
void MoveToTransformCommand::UpdateDestination() {
    lastCachedPos = targetTransform->Position();
    const Vec3 direction = Utility::FlatDirection(transform->Position(), lastCachedPos);
    navAgent->SetDestination(lastCachedPos - direction * offset);
}

bool MoveToTransformCommand::ExecuteCommand(AIController&) {
    if (!navAgent || !targetTransform) {
        isComplete = true;
        return false;
    }
    const Vec3 target = targetTransform->Position();
    // Measured from where the target was at the last retarget, not a frame ago, so slow drift adds
    // up until it counts. Smaller moves cost no new path.
    if (SquaredLength(target - lastCachedPos) >= kRetargetSquaredDistance)
        UpdateDestination();
    UpdateAnimationState();
    // The speed is tested here as well as in UpdateLookDirection so that a slow or halted enemy
    // falls through to facing its target. That look keeps the enemy's own height, so it does not
    // tilt up or down.
    if (lookAtMovementDirection && IsAgentUsable() && SquaredLength(navAgent->Velocity()) > kTurningSquaredSpeed)
        UpdateLookDirection();
    else if (lookAtTarget)
        transform->LookAt({target.x, transform->Position().y, target.z});
    return FinishIfArrivedOrLost();
}

// The agent stays enabled and keeps this command's stopping distance and destination, so the next
// walk has to set its own.
void MoveToTransformCommand::EndCommand(bool success) {
    MovementCommand::EndCommand(success);
    if (IsAgentUsable() && !navAgent->IsStopped())
        navAgent->SetStopped(true);
    ZeroBlend();
}

} // namespace varnel
