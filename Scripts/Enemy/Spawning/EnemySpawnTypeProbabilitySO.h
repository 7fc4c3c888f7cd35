#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Combat/Health/AttackType.h"
#include "Scripts/Core/Singletons/CustomAsset.h"

namespace varnel {

class Enemy;

/// A weighted table of attack kinds, drawn from for the points that would choose what stands on them.
class EnemySpawnTypeProbabilitySO : public CustomAsset {
public:
    /// Weights, not necessarily summing to 1.
    OrderedMap<AttackType, float> Probability;

    /// The first entry whose running sum of weights reaches a uniform draw over the total; the last on rounding
    /// error. An empty table logs an error and gives None.
    [[nodiscard]] AttackType GetRandomWeighted() const;
    /// The same draw for a given value in [0, total].
    [[nodiscard]] AttackType Pick(float draw) const;
    [[nodiscard]] float TotalWeight() const;
    /// Draws a kind, but the table makes no enemy of it: always empty.
    [[nodiscard]] Handle<Enemy> SpawnEnemy() const;

    VARNEL_CLASS(EnemySpawnTypeProbabilitySO, CustomAsset, Probability)
};

} // namespace varnel
