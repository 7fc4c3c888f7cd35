#pragma once

#include "Scripts/Combat/Melee/Attacks/CombatAnimatorHandler.h"
#include "Scripts/Player/Combat/RootlikeAnimationPlayer.h"
#include "Scripts/Player/States/StateBase.h"

namespace varnel {

class CharacterBase;

/// The player's hit reaction: plays the reaction kept under the name of the attack type received and slides the
/// player along the hit, phase by phase, at each phase's speed; it finishes when the reaction ends. A blow to the
/// back leaves the player facing away from the attacker, any other facing it. A type without a reaction logs an
/// error and finishes at once.
class PlayerHitState : public StateBase {
protected:
    // The state's own animation hook, beside the reaction chosen by attack type.
    using StateBase::PlayAnimation;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void OnFixedUpdate() override;

private:
    /// False when there is no reaction for the type.
    bool PlayAnimation(AttackType attackType);

    /// Hit reactions by attack type name.
    Param<Handle<CombatAttackDataDictionarySO>> _animationDict;
    /// Unused: the reaction's phases set the slide.
    float _knockback = 3;

    Handle<CharacterBase> m_damagable;
    std::unique_ptr<RootlikeAnimationPlayer> m_rootlikeAnimationPlayer;
    Vec3 m_knockbackDirection = kZero;

    VARNEL_CLASS(PlayerHitState, StateBase, _animationDict, _knockback)
};

} // namespace varnel
