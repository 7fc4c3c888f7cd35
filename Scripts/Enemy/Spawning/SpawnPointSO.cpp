/*
 * Computes the facing of a stored spawn place and passes spawn requests on to its table.
 */
#include "Scripts/Enemy/Spawning/SpawnPointSO.h"

#include "Scripts/Enemy/Spawning/EnemySpawnTypeProbabilitySO.h"

namespace varnel {

VARNEL_REGISTER(SpawnPointSO)

namespace {

constexpr float kDirectionLength = 10;

} // namespace

Vec3 SpawnPointSO::Direction() const {
    // An angle of 0 leaves kForward unturned, giving ten metres straight along it.
    return AngleAxis(Angle, kUp) * kForward * kDirectionLength;
}

Handle<Enemy> SpawnPointSO::Spawn() const {
    if (!_enemySpawnTypeProbability) {
        Log::Error("EnemySpawnTypeProbabilitySO is null for {}", Name());
        return nullptr;
    }
    return _enemySpawnTypeProbability->SpawnEnemy();
}

} // namespace varnel
