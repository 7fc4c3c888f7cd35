#pragma once

#include "Engine/Variables/Variable.h"
#include "Scripts/Combat/Melee/Attacks/AttackByDistanceSO.h"
#include "Scripts/Player/Animation/AnimationSO.h"

namespace varnel {

/// An enemy kind's animations and attack table.
class EnemyDataSO : public CustomAsset {
public:
    struct EnemyAnimationData {
        Handle<AttackByDistanceSO> Attacks;
        Handle<AnimationSO> IdleAnimation;
        Handle<AnimationSO> PatrolingAnimation;
        Handle<AnimationSO> CombatMovementAnimation;
        Handle<AnimationSO> MovingForwardAnimation;
        Handle<AnimationSO> CombatIdleAnimation;
        Handle<AnimationSO> TauntAnimation;
        Handle<AnimationSO> AwareIdleAnimation;
        Handle<AnimationSO> AwarePatrolingAnimation;

        VARNEL_RECORD(EnemyAnimationData, Attacks, IdleAnimation, PatrolingAnimation, CombatMovementAnimation,
                      MovingForwardAnimation, CombatIdleAnimation, TauntAnimation, AwareIdleAnimation,
                      AwarePatrolingAnimation)
    };

    EnemyAnimationData Animation;

    void OnLoaded(ContentReader& reader) override;

    VARNEL_CLASS(EnemyDataSO, CustomAsset, Animation)
};

/// Hands an enemy's animation set to its graphs and commands, choosing by what the enemies know of the player.
class EnemyDataBehaviour : public Component {
public:
    /// The combat idle while the player is detected, else the plain one.
    [[nodiscard]] Handle<AnimationSO> IdleAnimation() const;
    /// The aware walk while the enemies are aware, else the plain one.
    [[nodiscard]] Handle<AnimationSO> PatrolingAnimation() const;
    [[nodiscard]] Handle<AnimationSO> CombatMovementAnimation() const;
    [[nodiscard]] Handle<EnemyDataSO> EnemyData() const { return _enemyData; }
    /// The transition of one of the set's animations; empty, with an error, when the set or the entry is missing.
    [[nodiscard]] AnimationTransition TransitionOf(Handle<AnimationSO> EnemyDataSO::EnemyAnimationData::* entry) const;

private:
    Handle<BoolVariable> _enemyAware;
    Handle<BoolVariable> _playerDetected;
    Handle<EnemyDataSO> _enemyData;

    VARNEL_CLASS(EnemyDataBehaviour, Component, _enemyAware, _playerDetected, _enemyData)
};

} // namespace varnel
