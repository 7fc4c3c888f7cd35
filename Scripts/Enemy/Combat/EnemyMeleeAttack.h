#pragma once

#include "Scripts/Combat/Melee/MeleeAttack.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// An enemy's melee blows: each attack event of its animations hurts the player when the player stands within about
/// two metres and `_angle` degrees of the enemy's facing. A blow to the player's back becomes a back attack.
/// One event deals one blow however many routes relay it: calls of the same type within one frame count once.
class EnemyMeleeAttack : public MeleeAttack {
public:
    void Attack(AttackType attackType) override;
    [[nodiscard]] bool CheckPlayerInRange() const;

private:
    struct Blow {
        std::int64_t frame = 0;
        AttackType type = AttackType::None;
    };

    void Start() override;
    bool IsRepeatOfThisFrame(AttackType attackType);

    Handle<TransformVariable> _playerTransformVar;
    std::optional<Blow> m_lastBlow;

    VARNEL_CLASS(EnemyMeleeAttack, MeleeAttack, _playerTransformVar)
};

} // namespace varnel
