#pragma once

#include "Engine/Graphs/Tasks.h"
#include "Scripts/Combat/Health/AttackType.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Player/States/StateBase.h"

namespace varnel {

class AgentLinkMover;
class CombatAIBot;
class CombatAttackData;
class EnemyAttackSelector;
class IDamagable;
class MeleeAttackAnimationEvents;
struct AttackConfiguration;

/// IDamagable of an object, or null.
[[nodiscard]] IDamagable* DamagableOf(const SceneObject& object);

/// Plays the attack that the agent's selector last chose, at the player, and finishes when its animation ends. Each
/// attack event of the animation moves to the attack's next configuration and deals its blow. An agent whose selector
/// holds no attack fails the state at once, and so does a shooting attack: the state has no late step to aim in.
class AIBotAttackState : public StateBase {
private:
    void OnInit() override;
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

    void SetCurrentAttackEvent(int index);
    void MoveToNextEvent(AttackType attackType);
    void OnAttackAnimationEnd();
    void Release();
    [[nodiscard]] Handle<SceneObject> Player() const { return ValueOf(_playerTransformVar); }

    Param<Handle<TransformVariable>> _playerTransformVar;
    Handle<EnemyAttackSelector> m_attackSelector;
    Handle<MeleeAttackAnimationEvents> m_events;
    Handle<CombatAttackData> m_attackData;
    Handle<AnimationState> m_attackState;
    const AttackConfiguration* m_currentAttack = nullptr;
    int m_currentAttackIndex = 0;

    VARNEL_CLASS(AIBotAttackState, StateBase, _playerTransformVar)
};

/// Walks the bot to its combat spot while facing the player, steering a directional mixer with the way it walks in
/// its own frame, and plays a jump at each end of a navigation link it crosses. A new combat spot takes effect the
/// frame it is given. It runs until a transition leaves it.
class AIBotCombatMovementState : public FSMStateBase {
private:
    void OnInit() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void PlayMovement();
    void OnRepositioningHysteresisValueChanged(Vec3 spot);
    void OnLinkStart();
    void OnLinkEnd();
    [[nodiscard]] Vec2 TargetBlend();

    Param<Handle<TransformVariable>> _player;
    /// The link's start at index 0, its end at index 1.
    Param<Handle<AnimationSO>> _jumpAnimation;
    /// A directional mixer.
    Param<Handle<AnimationSO>> _movementAnimation;
    /// Degrees a second.
    float _lookAtRotateSpeed = 360;
    /// Mixer units a second.
    float _parameterChangeSpeed = 1;

    Handle<CombatAIBot> mBot;
    Handle<AgentLinkMover> m_linkMover;
    Handle<AnimationComponent> m_animation;
    Handle<AnimationState> mState;
    Handle<AnimationState> m_landing;

    VARNEL_CLASS(AIBotCombatMovementState, FSMStateBase, _player, _jumpAnimation, _movementAnimation,
                 _lookAtRotateSpeed, _parameterChangeSpeed)
};

/// Plays the hit reaction, from its start even when the same reaction is running, while the agent is pulled along the
/// attack that hit it; finishes when the reaction ends.
class AIBotHitState : public StateBase {
protected:
    void PlayAnimation() override;

private:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void OnFixedUpdate() override;
    void ReplayAnimation() const;
    void OnHitAnimationEnd();

    bool _stopNavigationAgent = true;
    /// Metres a second.
    float _repositioningSpeed = 4;
    IDamagable* damagable = nullptr;
    Handle<AnimationState> m_hitState;

    VARNEL_CLASS(AIBotHitState, StateBase, _stopNavigationAgent, _repositioningSpeed)
};

/// Steps towards the player, or back away from where it faces, in the physics step; it never finishes by itself.
class AIBotSteppingState : public StateBase {
private:
    void OnEnter() override;
    void OnFixedUpdate() override;

    Param<Handle<TransformVariable>> _player;
    /// Metres a second.
    float _moveSpeed = 1;
    bool _stepBack = false;

    VARNEL_CLASS(AIBotSteppingState, StateBase, _player, _moveSpeed, _stepBack)
};

/// The combat graph's own work while a bot fights: none; the states and the command queue do it all. It runs until
/// its state is left.
class OnCombatFSMUpdate : public ActionTask {
    VARNEL_CLASS(OnCombatFSMUpdate, ActionTask)
};

} // namespace varnel
