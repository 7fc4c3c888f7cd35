#pragma once

#include "Engine/Graphs/Param.h"
#include "Engine/Graphs/Tasks.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Player/Animation/AnimationSO.h"

namespace varnel {

class AnimationComponent;
class IDamagable;
class IFormationUnit;

/// Plays an animation on the agent. It ends with success at once, or with `_waitActionFinish` when the animation
/// ends; with `_neverEndAction` it runs until the graph stops it. With `_waitForCurrentAnimation` it first lets the
/// running animation reach its end. Nothing to play warns "No animation found" and ends with success.
class PlayAnimationAction : public ActionTask {
public:
    [[nodiscard]] std::string Info() const override;
    /// Restarts the played animation in place.
    void ReplayAnimation() const;

protected:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;
    void Play();
    /// What the action plays, or null; by default the animation set, else the clip.
    [[nodiscard]] virtual Handle<AnimationState> PlayOn(AnimationComponent& animation) const;
    [[nodiscard]] Handle<AnimationState> PlayedState() const { return m_state; }
    /// Whether it has ended by itself since it last started, rather than being stopped by its graph.
    [[nodiscard]] bool HasEnded() const { return m_hasEnded; }

private:
    Param<Handle<AnimationSO>> _animation;
    Param<Handle<AnimationClip>> _animationClip;
    bool _neverEndAction = false;
    bool _waitActionFinish = false;
    bool _restartOnEnter = false;
    bool _waitForCurrentAnimation = false;

    void End();

    Handle<AnimationState> m_state;
    bool m_isWaitingForCurrentAnimation = false;
    bool m_hasEnded = false;

    VARNEL_CLASS(PlayAnimationAction, ActionTask, _animation, _animationClip, _neverEndAction, _waitActionFinish,
                 _restartOnEnter, _waitForCurrentAnimation)
};

/// Plays the hit reaction while the enemy is pulled towards the point of the attack that hit it. Every further blow
/// while it runs starts the reaction again; when it stops, the blows count as taken up (no longer under attack).
class AIHitAction : public PlayAnimationAction {
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

    /// Metres a second.
    Param<float> _repositioningSpeed = 4.0f;
    /// The graph's own enemy's, found on its object at each start: it lives as long as the graph running this.
    IDamagable* m_damagable = nullptr;

    VARNEL_CLASS(AIHitAction, PlayAnimationAction, _repositioningSpeed)
};

/// Pushes the enemy away from the attacker at the last hit's knockback speed, on the ground, and again at every
/// further hit while it runs; the enemy is let go, and no longer under attack, when it stops.
class Knockback : public PlayAnimationAction {
public:
    [[nodiscard]] std::string Info() const override { return "Knockback"; }

private:
    void OnExecute() override;
    void OnStop() override;
    void Apply();

    /// The graph's own enemy's, found on its object at each start: it lives as long as the graph running this.
    IDamagable* m_damagable = nullptr;

    VARNEL_CLASS(Knockback, PlayAnimationAction)
};

/// Keeps the enemy on the guest position of the player's attack that carries it: whenever the enemy is nearer to the
/// player than that point, or about as near, it is put onto it; clearly farther off, it is left alone. While it runs
/// the navigation agent is halted and the rigid body is dynamic on the ground; every further hit restarts the
/// animation. It lets the enemy go, and no longer under attack, when it stops.
class GuestMovementAction : public PlayAnimationAction {
public:
    /// Square metres by which the enemy may be farther from the player than the guest position and still be put on it.
    static constexpr float Offset = 0.25f;

    [[nodiscard]] std::string Info() const override { return "Follow Guest Position"; }

private:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

    Param<Handle<Vector3Variable>> _guestPosition;
    Param<Handle<TransformVariable>> _playerTransform;
    /// The graph's own enemy's, found on its object at each start: it lives as long as the graph running this.
    IDamagable* m_damagable = nullptr;

    VARNEL_CLASS(GuestMovementAction, PlayAnimationAction, _guestPosition, _playerTransform)
};

/// Plays, then halts the enemy's navigation agent for the takedown to come.
class PrepareToTakenDownAction : public PlayAnimationAction {
public:
    [[nodiscard]] std::string Info() const override { return "Prepare To Taken Down"; }

private:
    void OnExecute() override;

    VARNEL_CLASS(PrepareToTakenDownAction, PlayAnimationAction)
};

/// Plays the victim's half of the takedown in progress, unless it is given an animation of its own, and tells the
/// enemy how it went: played out (or with nothing to play), the enemy dies of it; stopped before that, it lives on.
class VictimTakedownAction : public PlayAnimationAction {
public:
    [[nodiscard]] std::string Info() const override { return "Victim Takedown"; }

private:
    [[nodiscard]] Handle<AnimationState> PlayOn(AnimationComponent& animation) const override;
    void OnStop() override;

    VARNEL_CLASS(VictimTakedownAction, PlayAnimationAction)
};

class DeathAction : public PlayAnimationAction {
    VARNEL_CLASS(DeathAction, PlayAnimationAction)
};

/// Turns the agent about the vertical axis to face a target; with `endActionAfterRotated` it ends once within 0.1
/// degrees, and with `_useDuration` after `_duration` game seconds at the latest.
class LookAtTransformVar : public ActionTask {
    void OnUpdate() override;

    Param<Handle<TransformVariable>> _target;
    /// Degrees a second.
    float _speed = 50;
    bool endActionAfterRotated = true;
    bool noLerp = false;
    bool _useDuration = false;
    float _duration = 1;

    VARNEL_CLASS(LookAtTransformVar, ActionTask, _target, _speed, endActionAfterRotated, noLerp, _useDuration,
                 _duration)
};

/// The same towards a point.
class RotateTowardsPoint : public ActionTask {
    void OnUpdate() override;

    Param<Vec3> _target;
    float _speed = 50;
    bool endActionAfterRotated = true;
    bool noLerp = false;

    VARNEL_CLASS(RotateTowardsPoint, ActionTask, _target, _speed, endActionAfterRotated, noLerp)
};

/// Keeps the directional mixer that plays when it starts facing the formation slot of the agent's IFormationUnit,
/// without moving it. It never ends by itself; a state that is no directional mixer is left alone.
class SetMixerToLocalDirection : public ActionTask {
private:
    void OnInit() override;
    void OnExecute() override;
    void OnUpdate() override;

    Handle<IFormationUnit> _unit;
    Handle<AnimationComponent> _animation;
    Handle<AnimationState> mState;

    VARNEL_CLASS(SetMixerToLocalDirection, ActionTask)
};

/// Halts the agent's navigation agent when it is on the mesh, and ends with success either way.
class StopNavigationAgent : public ActionTask {
    void OnExecute() override;

    bool _setDestinationToCurrent = false;

    VARNEL_CLASS(StopNavigationAgent, ActionTask, _setDestinationToCurrent)
};

/// Whether the agent's navigation agent has arrived.
class CheckAgentReachDestination : public ConditionTask {
    bool OnCheck() override;

    VARNEL_CLASS(CheckAgentReachDestination, ConditionTask)
};

/// Whether the enemy has yet to act on a new formation slot.
class CheckNeedToMove : public ConditionTask {
    bool OnCheck() override;

    VARNEL_CLASS(CheckNeedToMove, ConditionTask)
};

/// Whether the enemy has died or been taken down, so that nothing of its graph stands it up again.
class CheckEnemyDead : public ConditionTask {
    bool OnCheck() override;

    VARNEL_CLASS(CheckEnemyDead, ConditionTask)
};

/// Whether the object of `_target` is within `_distance` metres of the agent, measured across the ground. Fails
/// without a target.
class CheckTargetWithin : public ConditionTask {
public:
    [[nodiscard]] std::string Info() const override;

private:
    bool OnCheck() override;

    Param<Handle<TransformVariable>> _target;
    Param<float> _distance = 1;

    VARNEL_CLASS(CheckTargetWithin, ConditionTask, _target, _distance)
};

/// Marks an object whose animations its graph plays.
class PlayAnimationBehaviour : public Component {
    VARNEL_CLASS(PlayAnimationBehaviour, Component)
};

} // namespace varnel
