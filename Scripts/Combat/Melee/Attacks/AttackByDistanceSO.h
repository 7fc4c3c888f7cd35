#pragma once

#include "Scripts/Combat/Melee/Attacks/CombatAttackData.h"

namespace varnel {

/// An attack that an enemy may choose when the player stands between `minRange` and `maxRange` metres away.
struct DistanceBasedAttack {
    std::string attackName;
    Handle<CombatAttackData> attackAnimation;
    /// Metres in front of the player at which the attacker stops to strike.
    float distanceToPlayer = 0;
    float minRange = 0;
    float maxRange = 0;
    float weight = 1;
    /// Seconds after its last use before it is chosen again.
    float cooldown = 1;
    /// Game seconds of its last use; written as attacks are chosen.
    float lastUsedTime = -999;

    VARNEL_RECORD(DistanceBasedAttack, attackName, attackAnimation, distanceToPlayer, minRange, maxRange, weight,
                  cooldown, lastUsedTime)
};

/// Attacks that share a weight and a cooldown.
struct AttackCategory {
    std::string categoryName;
    std::vector<DistanceBasedAttack> attacks;
    float categoryWeight = 1;
    float categoryCooldown = 0;
    float lastUsedTime = -999;

    VARNEL_RECORD(AttackCategory, categoryName, attacks, categoryWeight, categoryCooldown, lastUsedTime)
};

/// An enemy kind's attacks, chosen by distance. Every enemy that uses the table shares its cooldowns; they start
/// afresh with each run.
class AttackByDistanceSO : public CustomAsset {
public:
    std::vector<AttackCategory> AttackCategories;

    void OnLoaded(ContentReader& reader) override;

protected:
    void Deinitialize() override;

    VARNEL_CLASS(AttackByDistanceSO, CustomAsset, AttackCategories)
};

} // namespace varnel
