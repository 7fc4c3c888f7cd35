#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Combat/Health/IDamagable.h"
#include "Scripts/Combat/Melee/AttackExecution.h"

namespace varnel {

/// A character that can be hurt: the player, every enemy and the practice targets. It turns a hit into a hit reaction
/// or a death, keeps the data of the last hit for the state graphs' reactions, and goes limp when it dies.
///
/// Health may fall below zero; at zero or less the character is dead, and further damage changes nothing until
/// ResetHealth. The collider and the Animator are expected on the same object; the navigation agent, the root
/// Rigidbody and the FullBodyIK are optional.
class CharacterBase : public Component, public IDamagable {
public:
    std::string ID;
    float CurrentHealth = 0;
    /// While set, damage and KillWithoutAnimation change nothing.
    bool Unattackable = false;

    /// After every change of CurrentHealth: (current, maximum).
    Event<float, float> OnHealthChange;
    Event<CharacterBase&> OnDeath;
    Event<> OnHealthReset;

    [[nodiscard]] float MaxHealth() const { return _maxHealth; }
    [[nodiscard]] bool IsDead() const { return CurrentHealth <= 0; }

    void TakeDamage(float damage, Vec3 attackDirection, varnel::AttackType attackType = AttackType::None,
                    float knockbackDistance = 0.25f, float upKnockDistance = 0,
                    bool lookAtAttackDirection = true) override;
    void TakeDamage(varnel::AttackExecution& attackExecution) override;

    [[nodiscard]] bool UnderAttack() const override { return _underAttack; }
    void SetUnderAttack(bool underAttack) override { _underAttack = underAttack; }
    [[nodiscard]] float KnockbackDistance() const override { return _knockbackDistance; }
    [[nodiscard]] float KnockupDistance() const override { return _knockupDistance; }
    [[nodiscard]] Vec3 AttackDirection() const override { return _attackDirection; }
    [[nodiscard]] Handle<varnel::AttackExecution> AttackExecution() const override { return _attackExecution; }
    [[nodiscard]] varnel::AttackType AttackType() const override { return _attackType; }

    /// Raises OnDeath, then throws the body backwards and up.
    virtual void Die();
    /// Full health; OnHealthChange, then OnHealthReset.
    virtual void ResetHealth();
    /// A hit that does not kill: turns to face where it came from (unless the direction is zero or
    /// `lookAtAttackDirection` is false), stores its data and raises OnAttacked. A dead character logs an error.
    virtual void ReceiveHit(varnel::AttackType type, Vec3 attackDirection, float knockbackDistance = 0.25f,
                            float knockupDistance = 0, bool lookAtAttackDirection = true);

    /// Goes limp and pushes the chest of its Ragdoll, when it has one, with impulses in newton seconds.
    void PushBack(float backForce = 500, float upForce = 1000);
    /// Death for a takedown: no reaction, no ragdoll and no push, since the takedown's animation keeps the body.
    /// Logs an error for a character that is dead or unattackable.
    void KillWithoutAnimation();
    /// Limp: the collider, Animator, navigation agent and FullBodyIK go off, the root body turns kinematic and the
    /// Ragdoll, when there is one, takes the bones.
    void SetRagdoll(bool enableRagdoll);
    /// Plays the Animator's state "HitBy " and the type's name from its start.
    void PlayHitAnimation(varnel::AttackType type);

protected:
    void Awake() override;

private:
    float _maxHealth = 100;

    bool _underAttack = false;
    float _knockbackDistance = 0;
    float _knockupDistance = 0;
    Vec3 _attackDirection = kZero;
    Handle<varnel::AttackExecution> _attackExecution;
    varnel::AttackType _attackType = varnel::AttackType::None;

    VARNEL_CLASS(CharacterBase, Component, ID, _maxHealth, Unattackable, PlayHitAnimation)
};

/// A character with health and nothing more, such as a practice target.
class SimpleCharacter : public CharacterBase {
    VARNEL_CLASS(SimpleCharacter, CharacterBase)
};

} // namespace varnel
