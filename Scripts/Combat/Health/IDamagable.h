#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Objects/Event.h"
#include "Scripts/Combat/Health/AttackType.h"

namespace varnel {

class AttackExecution;

/// What a damage dealer asks of whatever it hit. Melee hits and projectiles look for it on the object they touch.
class IDamagable {
public:
    /// After a non-lethal hit, once its data is stored.
    Event<> OnAttacked;

    /// Ignored by a dead or unattackable character. `attackDirection` points from the attacker towards the victim;
    /// distances are metres.
    virtual void TakeDamage(float damage, Vec3 attackDirection, varnel::AttackType attackType = AttackType::None,
                            float knockbackDistance = 0.25f, float upKnockDistance = 0,
                            bool lookAtAttackDirection = true) = 0;
    /// Remembers the execution, then takes its damage along its facing, with the standard knockback.
    virtual void TakeDamage(varnel::AttackExecution& attackExecution) = 0;

    /// Set by a hit; cleared by whichever reaction consumes it.
    [[nodiscard]] virtual bool UnderAttack() const = 0;
    virtual void SetUnderAttack(bool underAttack) = 0;
    /// Of the last hit.
    [[nodiscard]] virtual float KnockbackDistance() const = 0;
    [[nodiscard]] virtual float KnockupDistance() const = 0;
    [[nodiscard]] virtual Vec3 AttackDirection() const = 0;
    /// The last hit that came as an execution; absent once that has gone.
    [[nodiscard]] virtual Handle<varnel::AttackExecution> AttackExecution() const = 0;
    [[nodiscard]] virtual varnel::AttackType AttackType() const = 0;

protected:
    IDamagable() = default;
    IDamagable(const IDamagable&) = default;
    IDamagable& operator=(const IDamagable&) = default;
    ~IDamagable() = default;
};

} // namespace varnel
