#pragma once

#include "Scripts/Combat/Melee/Attacks/AttackByDistanceSO.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// Chooses an enemy's next attack from its table: among the attacks whose range holds the player's distance and
/// whose own and category's cooldowns have passed, a weighted draw. The choice is kept as AttackData for the
/// commands and states that play it.
class EnemyAttackSelector : public Component {
public:
    struct WeightedAttack {
        DistanceBasedAttack* attack;
        float weight;
    };

    /// Chooses for the present distance to the player and marks the choice used; false, with an error, when nothing
    /// fits, and AttackData is then the previous choice.
    bool TrySelectAndExecuteAttack();
    /// In table order.
    [[nodiscard]] std::vector<WeightedAttack> GetValidAttacks(float distance) const;
    /// Draws up to the sum of the weights and takes the first whose running sum reaches the draw.
    [[nodiscard]] DistanceBasedAttack* SelectWeightedAttack(std::span<const WeightedAttack> attacks) const;
    /// Marks the attack, and the first category that lists it, as used now.
    void ExecuteAttack(DistanceBasedAttack& attack);
    [[nodiscard]] bool HasAvailableAttacks() const;
    /// The lowest minimum and highest maximum range over the table; (max float, -max float) without attacks.
    [[nodiscard]] std::pair<float, float> GetTotalAttackRange() const;

    /// None until the first choice. Points into the shared table.
    [[nodiscard]] const DistanceBasedAttack* AttackData() const { return _attackData; }
    [[nodiscard]] Handle<AttackByDistanceSO> Attacks() const { return _attacksSO; }
    void SetAttacks(Handle<AttackByDistanceSO> attacks) { _attacksSO = attacks; }

private:
    [[nodiscard]] float DistanceToPlayer() const;

    Handle<TransformVariable> playerTransform;
    Handle<AttackByDistanceSO> _attacksSO;
    DistanceBasedAttack* _attackData = nullptr;

    VARNEL_CLASS(EnemyAttackSelector, Component, playerTransform, _attacksSO)
};

} // namespace varnel
