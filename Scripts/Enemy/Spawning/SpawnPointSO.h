#pragma once

#include "Scripts/Core/Singletons/CustomAsset.h"

namespace varnel {

class Enemy;
class EnemySpawnTypeProbabilitySO;

/// A spawn place kept as data: where, which way, and the table that would choose the kind of enemy.
class SpawnPointSO : public CustomAsset {
public:
    Vec3 Position = kZero;
    /// Degrees about the vertical axis.
    float Angle = 0;

    /// Ten metres along the point's facing.
    [[nodiscard]] Vec3 Direction() const;
    /// Draws a kind from the table, but the table makes no enemy of it: always empty. Without a table, an error.
    Handle<Enemy> Spawn() const;

private:
    Handle<EnemySpawnTypeProbabilitySO> _enemySpawnTypeProbability;

    VARNEL_CLASS(SpawnPointSO, CustomAsset, Position, Angle, _enemySpawnTypeProbability)
};

} // namespace varnel
