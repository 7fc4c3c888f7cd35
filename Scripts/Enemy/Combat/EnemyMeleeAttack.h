#pragma once

#include "Scripts/Combat/Melee/MeleeAttack.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// An enemy's melee blows: each attack event of its animations hurts the player when the player stands within about
/// two metres and `_angle` degrees of the enemy's facing. A blow to the player's back becomes a back attack.
/// One animation event deals one blow however many routes relay it; two events deal two, even within one frame.
class EnemyMeleeAttack : public MeleeAttack {
public:
    void Attack(AttackType attackType) override;
    [[nodiscard]] bool CheckPlayerInRange() const;

private:
    void Start() override;
    bool IsRepeatOfTheEvent();

    Handle<TransformVariable> _playerTransformVar;
    /// The animation event that dealt the last blow; 0 for none.
    std::uint64_t m_lastBlowEvent = 0;

    VARNEL_CLASS(EnemyMeleeAttack, MeleeAttack, _playerTransformVar)
};

} // namespace varnel
