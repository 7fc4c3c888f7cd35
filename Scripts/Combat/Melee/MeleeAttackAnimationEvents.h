#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Combat/Health/AttackType.h"

namespace varnel {

/// Turns the attack events of a character's animations into CombatEventCallback. Each handler is named after the
/// attack type it raises; `None` marks the end of a phase without a blow. Whoever plays an attack listens.
class MeleeAttackAnimationEvents : public Component {
public:
    Event<AttackType> CombatEventCallback;

    /// While CombatEventCallback is raised, a number that no other event of this component has had; 0 otherwise.
    /// A listener that hears one event by several routes knows it by this.
    [[nodiscard]] std::uint64_t EventInProgress() const { return m_eventInProgress; }

    void InvokeCallback(AttackType attackType);
    void AttackFromUpperRight() { InvokeCallback(AttackType::AttackFromUpperRight); }
    void AttackFromUpperLeft() { InvokeCallback(AttackType::AttackFromUpperLeft); }
    void AttackFromTheLeft() { InvokeCallback(AttackType::AttackFromTheLeft); }
    void AttackFromTheRight() { InvokeCallback(AttackType::AttackFromTheRight); }
    void BigAttack() { InvokeCallback(AttackType::BigAttack); }
    void DashAttack() { InvokeCallback(AttackType::DashAttack); }
    void AttackFromFront() { InvokeCallback(AttackType::AttackFromFront); }
    void SpinningSlash() { InvokeCallback(AttackType::SpinningSlash); }
    void AttackFromLegRight() { InvokeCallback(AttackType::AttackFromLegRight); }
    void AttackToAerial() { InvokeCallback(AttackType::AttackToAerial); }
    void AerialAttackFront() { InvokeCallback(AttackType::AerialAttackFront); }
    void AerialAttackLeft() { InvokeCallback(AttackType::AerialAttackLeft); }
    void AerialAttackRight() { InvokeCallback(AttackType::AerialAttackRight); }
    void AerialAttackKnockdown() { InvokeCallback(AttackType::AerialAttackKnockdown); }
    void AttackHead() { InvokeCallback(AttackType::AttackHead); }
    void AttackWithoutAnimation() { InvokeCallback(AttackType::None); }
    void AttackMovement();

    VARNEL_CLASS(MeleeAttackAnimationEvents, Component, InvokeCallback, AttackFromUpperRight, AttackFromUpperLeft,
                 AttackFromTheLeft, AttackFromTheRight, BigAttack, DashAttack, AttackFromFront, SpinningSlash,
                 AttackFromLegRight, AttackToAerial, AerialAttackFront, AerialAttackLeft, AerialAttackRight,
                 AerialAttackKnockdown, AttackHead, AttackWithoutAnimation, AttackMovement)

private:
    std::uint64_t m_eventsRaised = 0;
    std::uint64_t m_eventInProgress = 0;
};

} // namespace varnel
