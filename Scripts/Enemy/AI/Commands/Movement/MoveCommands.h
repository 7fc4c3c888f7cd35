#pragma once

#include "Engine/Animation/Clips/AnimationTransition.h"
#include "Engine/Math/Vector.h"
#include "Scripts/Enemy/AI/Commands/CommandBase.h"

namespace varnel {

class AnimationComponent;
class AnimationState;
class NavigationAgent;
class SceneObject;

/// What both walking commands share: the enemy's agent and a movement animation whose linear mixer follows the
/// agent's speed. Without an agent the command logs an error and ends with failure on its next tick; without an
/// animation component it still walks, with a warning.
class MovementCommand : public CommandBase {
public:
    /// How an enemy walks unless told otherwise: metres short of the destination, metres a second of full blend,
    /// and the share of the turn towards its velocity taken a second.
    static constexpr float kDefaultStoppingDistance = 0.1f;
    static constexpr float kDefaultMaxSpeed = 5;
    static constexpr float kDefaultRotationSpeed = 10;

    /// Plays a new movement animation, at once when the command is running.
    void SetAnimationTransition(const AnimationTransition& transition);

    AnimationTransition animationTransition;
    /// Agent speed, in metres a second, at which the mixer's parameter reaches 1.
    float maxSpeed = kDefaultMaxSpeed;
    /// An Animator float that mirrors the mixer's parameter; none when empty.
    std::string parameterName;
    /// Turns the enemy towards its velocity, by `rotationSpeed` a second.
    bool lookAtMovementDirection = false;
    float rotationSpeed = kDefaultRotationSpeed;

protected:
    /// Finds the enemy's parts; false, with the command complete, without an agent.
    bool FindParts(AIController& controller);
    void InitializeAnimationState();
    void UpdateAnimationState();
    void UpdateLookDirection();
    void ZeroBlend();
    [[nodiscard]] bool IsAgentUsable() const;
    /// Ends the step at the destination or on a path that cannot get there; the step's success.
    bool FinishIfArrivedOrLost();

    Handle<NavigationAgent> navAgent;
    Handle<SceneObject> transform;
    Handle<AnimationComponent> animationComponent;
    Handle<AnimationState> mixerState;

    VARNEL_CLASS(MovementCommand, CommandBase)
};

/// Walks the enemy to a fixed point and ends when it is there.
class MoveToPositionCommand : public MovementCommand {
public:
    MoveToPositionCommand() = default;
    MoveToPositionCommand(Vec3 position, float stoppingDistance);
    MoveToPositionCommand(Vec3 position, const AnimationTransition& transition, float stoppingDistance,
                          float maxNavSpeed, std::string parameter = {});
    MoveToPositionCommand(Vec3 position, const AnimationTransition& transition, float stoppingDistance,
                          float maxNavSpeed, bool lookInMovementDirection, float rotateSpeed,
                          std::string parameter = {});

    Vec3 targetPosition = kZero;
    /// Metres; handed to the agent as its stopping distance.
    float acceptableDistance = kDefaultStoppingDistance;

protected:
    bool InitializeCommand(AIController& controller) override;
    bool ExecuteCommand(AIController& controller) override;
    void EndCommand(bool success) override;

    VARNEL_CLASS(MoveToPositionCommand, MovementCommand)
};

/// Walks the enemy up to a moving object, stopping `offset` short of it, and follows it once it has moved a metre.
/// A target that no longer exists ends the command with failure.
class MoveToTransformCommand : public MovementCommand {
public:
    MoveToTransformCommand(Handle<SceneObject> target, float offset, float stoppingDistance, bool faceTarget);
    MoveToTransformCommand(Handle<SceneObject> target, const AnimationTransition& transition, float offset,
                           float stoppingDistance, float maxNavSpeed, bool faceTarget, std::string parameter = {});
    MoveToTransformCommand(Handle<SceneObject> target, const AnimationTransition& transition, float offset,
                           float stoppingDistance, float maxNavSpeed, bool faceTarget, bool lookInMovementDirection,
                           float rotateSpeed, std::string parameter = {});

    Handle<SceneObject> targetTransform;
    /// Faces the target when not turning towards the velocity.
    bool lookAtTarget = false;
    float acceptableDistance = kDefaultStoppingDistance;
    float offset = 0.1f;

protected:
    bool InitializeCommand(AIController& controller) override;
    bool ExecuteCommand(AIController& controller) override;
    void EndCommand(bool success) override;

private:
    void UpdateDestination();

    Vec3 lastCachedPos = kZero;

    VARNEL_CLASS(MoveToTransformCommand, MovementCommand)
};

} // namespace varnel
