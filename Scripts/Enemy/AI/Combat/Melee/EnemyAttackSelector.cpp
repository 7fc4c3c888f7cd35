/*
 * Picks an attack in three steps: filter the table by distance and cooldowns, draw by weight, then
 * stamp the winner's use time. The stamps are written into the table itself, so selectors given
 * the same table share its cooldowns.
 */
#include "Scripts/Enemy/AI/Combat/Melee/EnemyAttackSelector.h"

#include "Engine/Loop/Random.h"
#include "Engine/Loop/Time.h"

#include <limits>

namespace varnel {

VARNEL_REGISTER(EnemyAttackSelector)

float EnemyAttackSelector::DistanceToPlayer() const {
    const Handle<SceneObject> player = playerTransform ? playerTransform->Value() : nullptr;
    // The largest float lies beyond any ordinary maxRange, so without a player no attack fits.
    return player ? Distance(Owner().Position(), player->Position()) : std::numeric_limits<float>::max();
}

bool EnemyAttackSelector::TrySelectAndExecuteAttack() {
    const std::vector<WeightedAttack> valid = GetValidAttacks(DistanceToPlayer());
    if (valid.empty()) {
        Log::Error("Valid attacks is null for {}", Owner().Name());
        return false;
    }
    DistanceBasedAttack* chosen = SelectWeightedAttack(valid);
    if (!chosen) {
        Log::Error("Selected attack is null for {}", Owner().Name());
        return false;
    }
    ExecuteAttack(*chosen);
    return true;
}

std::vector<EnemyAttackSelector::WeightedAttack> EnemyAttackSelector::GetValidAttacks(float distance) const {
    std::vector<WeightedAttack> valid;
    if (!_attacksSO)
        return valid;
    const float now = Time::Now();
    for (AttackCategory& category : _attacksSO->AttackCategories) {
        // A cooling category rules out all its attacks, even those ready themselves. Used at 10
        // with a cooldown of 3, it opens again at exactly 13.
        if (now - category.lastUsedTime < category.categoryCooldown)
            continue;
        for (DistanceBasedAttack& attack : category.attacks)
            if (attack.minRange <= distance && distance <= attack.maxRange &&
                attack.cooldown <= now - attack.lastUsedTime)
                valid.push_back({&attack, attack.weight * category.categoryWeight});
    }
    return valid;
}

DistanceBasedAttack* EnemyAttackSelector::SelectWeightedAttack(std::span<const WeightedAttack> attacks) const {
    float total = 0;
    for (const WeightedAttack& entry : attacks)
        total += entry.weight;
    // With weights 1 and 3 the total is 4; a draw of 2.5 passes the first sum, 1, and takes the
    // second attack at 4.
    const float draw = Random().Range(0, total);
    float sum = 0;
    for (const WeightedAttack& entry : attacks) {
        sum += entry.weight;
        if (sum >= draw)
            return entry.attack;
    }
    return nullptr;
}

void EnemyAttackSelector::ExecuteAttack(DistanceBasedAttack& attack) {
    const float now = Time::Now();
    attack.lastUsedTime = now;
    // The match is by address, so the argument must be the table's own element; an equal copy
    // would leave every category unstamped.
    for (AttackCategory& category : _attacksSO->AttackCategories)
        if (std::ranges::any_of(category.attacks, [&](const DistanceBasedAttack& a) { return &a == &attack; })) {
            category.lastUsedTime = now;
            break;
        }
    _attackData = &attack;
}

// Applies the same filter as the real choice but stamps nothing, so asking costs no cooldown.
bool EnemyAttackSelector::HasAvailableAttacks() const {
    return !GetValidAttacks(DistanceToPlayer()).empty();
}

std::pair<float, float> EnemyAttackSelector::GetTotalAttackRange() const {
    constexpr float kMax = std::numeric_limits<float>::max();
    // Starting from reversed extremes lets the first attack replace both ends. Ranges 0 to 2 and 3
    // to 8 give (0, 8), which hides the gap between them; cooldowns play no part.
    std::pair range{kMax, -kMax};
    if (_attacksSO)
        for (const AttackCategory& category : _attacksSO->AttackCategories)
            for (const DistanceBasedAttack& attack : category.attacks)
                range = {std::min(range.first, attack.minRange), std::max(range.second, attack.maxRange)};
    return range;
}

} // namespace varnel
