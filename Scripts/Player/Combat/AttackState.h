#pragma once

#include "Scripts/Combat/Melee/Attacks/CombatAnimatorHandler.h"
#include "Scripts/Core/Utilities/LerpWithDuration.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Player/States/StateBase.h"

namespace varnel {

/// The player's melee. It plays attacks from the combo tables aimed at the enemy the lock-on chose, chains the
/// follow-up when attack is pressed late enough in the current one, opens a new attack once one has played out,
/// makes a hit of each attack event of the animation, closes in on the enemy phase by phase and turns the camera
/// towards it. The enemy fought is locked: its queue is cleared and takes only critical commands until the next
/// attack or the end of the state. A dead enemy, or one being taken down, is never cleared nor unlocked: its queue
/// belongs to its death.
///
/// The state never ends by itself, except as a failure when the tables lack an attack of the kind wanted: the
/// graph's transitions end it (once an attack has played out with no press waiting). Without an enemy the stick walks
/// the player.
class AttackState : public StateBase {
public:
    /// The configuration now current; absent before the first attack.
    [[nodiscard]] const AttackConfiguration* CurrentAttack() const { return mCurrentAttack; }
    [[nodiscard]] Handle<CombatAttackData> CurrentAttackData() const { return mCurrentAttackData; }

protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void OnFixedUpdate() override;
    void OnDrawGizmos() override;

private:
    void PlayAndUpdateAttack(AttackAnimationType type);
    void SetAttackData(CombatAttackData& attackData);
    /// The new attack starts at its first phase, facing the enemy.
    void OnAttackDataChanged(const CombatAttackData& attackData);
    void SetCurrentAttackEvent(const CombatAttackData& attackData, int index);
    void MoveToNextEvent(AttackType attackType);
    void LookAtLockedEnemy();
    void HandleAttackTrigger();
    void Approach(const SceneObject& enemy);
    void WalkWithoutEnemy();
    void StopLockedEnemy();
    void SetCurrentLockedEnemyCanReceiveCommands();
    [[nodiscard]] float SquaredDistanceTo(const SceneObject& enemy) const;
    [[nodiscard]] float PlayedTime() const;

    /// Squared horizontal metres beyond which an attack opens by closing in.
    float _transitionalAttackDist = 5;
    Param<Handle<TransformVariable>> _inputEnemyTarget;
    Param<Handle<BoolTriggerVariable>> _attackBoolTrigger;
    Param<Handle<CombatAnimatorHandler>> _combatAnimatorHandler;
    Param<Handle<FloatVariable>> _directionInputMagnitude;
    Param<Handle<Vector3Variable>> _directionInput;
    Param<Handle<BoolVariable>> _directionInputDetected;
    Param<Handle<FloatVariable>> _movementSpeed;
    /// The enemy the blows land on; the melee attack reads the same variable.
    Param<Handle<TransformVariable>> _lockedEnemy;
    /// Where the victim stands for the current phase.
    Param<Handle<Vector3Variable>> _guestPos;

    Handle<AnimationComponent> mAnimationComponent;
    RigidbodyConstraints mInitialConstraints;
    int mCurrentAttackIndex = 0;
    const AttackConfiguration* mCurrentAttack = nullptr;
    Vec3 mDirection = kForward;
    Handle<CombatAttackData> mCurrentAttackData;
    std::optional<Vector3LerpWithDuration> mLerpWithDuration;
    /// The enemy whose queue this state holds locked.
    Handle<SceneObject> mHeldEnemy;

    VARNEL_CLASS(AttackState, StateBase, _transitionalAttackDist, _inputEnemyTarget, _attackBoolTrigger,
                 _combatAnimatorHandler, _directionInputMagnitude, _directionInput, _directionInputDetected,
                 _movementSpeed, _lockedEnemy, _guestPos)
};

} // namespace varnel
