/*
 * Draws an attack kind at random, in proportion to its weight, by walking the running sum of
 * weights in table order.
 */
#include "Scripts/Enemy/Spawning/EnemySpawnTypeProbabilitySO.h"

#include "Engine/Loop/Random.h"
#include "Scripts/Enemy/Character/Enemy.h"

namespace varnel {

VARNEL_REGISTER(EnemySpawnTypeProbabilitySO)

float EnemySpawnTypeProbabilitySO::TotalWeight() const {
    float total = 0;
    for (const auto& [type, weight] : Probability)
        total += weight;
    return total;
}

AttackType EnemySpawnTypeProbabilitySO::GetRandomWeighted() const {
    return Pick(Random().Range(0, TotalWeight()));
}

AttackType EnemySpawnTypeProbabilitySO::Pick(float draw) const {
    if (Probability.empty()) {
        Log::Error("{}: the spawn table is empty", Name());
        return AttackType::None;
    }
    float sum = 0;
    for (const auto& [type, weight] : Probability) {
        sum += weight;
        // With weights 1, 3 and 6, a draw of 2.5 is above the first sum, 1, but not the second, 4,
        // so the second entry is taken.
        if (sum >= draw)
            return type;
    }
    return std::prev(Probability.end())->first;
}

Handle<Enemy> EnemySpawnTypeProbabilitySO::SpawnEnemy() const {
    [[maybe_unused]] const AttackType drawn = GetRandomWeighted();
    return nullptr;
}

} // namespace varnel
