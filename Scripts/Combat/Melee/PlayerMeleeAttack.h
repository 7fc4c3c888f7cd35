#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Combat/Melee/Attacks/CombatAttackData.h"
#include "Scripts/Combat/Melee/MeleeAttack.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

class ParticleSystem;

/// The player's blows. Each lands on the enemy in `_underAttackEnemy` when it stands within `_attackableDist`
/// horizontally (heights do not matter), plays the punch sound and bursts the punch effect at the striking limb. Each
/// limb keeps one effect object, made at its first blow and reused after. Out of reach or without an enemy, nothing
/// happens but a log line.
class PlayerMeleeAttack : public MeleeAttack {
public:
    void Attack(AttackType attackType) override;
    void Attack(AttackExecution& attackExecution) override;

    /// Refills the limbs from the humanoid bones of the model's Animator.
    void GetFromAnimator();
    /// Refills the limbs from the hands and feet that the FullBodyIK on the same object works on.
    void GetFromFullBodyIK();
    /// A one-off punch effect at the execution's point, not kept.
    void SpawnPunchFXAtAttackPoint(const AttackExecution& attackExecution) const;
    /// The effect object of a limb; absent before its first blow.
    [[nodiscard]] Handle<ParticleSystem> LimbEffect(AttackingLimb limb) const;

private:
    void Awake() override;
    void Start() override;
    /// The enemy to hit, or absent (with a log line) when there is none or it is out of reach.
    [[nodiscard]] Handle<SceneObject> EnemyInReach() const;
    Routine SpawnPunchFXAtEndOfFrame(AttackingLimb limb, Vec3 localPosition);
    void SpawnPunchFX(AttackingLimb limb, Vec3 localPosition);

    OrderedMap<AttackingLimb, Handle<SceneObject>> _attackingLimbs;
    OrderedMap<AttackingLimb, Handle<ParticleSystem>> m_attackingLimbsFX;
    Handle<TransformVariable> _underAttackEnemy;

    VARNEL_CLASS(PlayerMeleeAttack, MeleeAttack, _attackingLimbs, _underAttackEnemy, GetFromAnimator, GetFromFullBodyIK)
};

} // namespace varnel
