/*
 * Turns the spawn points of a level into enemies standing on them. SpawnEnemies gathers the points
 * inside the given areas, asks each for its enemy and counts the successes. The making is left to
 * EnemySpawnConfigSO; a point only passes on its settings and places the result.
 */
#include "Scripts/Enemy/Spawning/SpawnPoint.h"

#include "Scripts/Core/Utilities/SceneUtility.h"
#include "Scripts/Enemy/Spawning/EnemySpawnConfigSO.h"

namespace varnel {

VARNEL_REGISTER(SpawnPoint)
VARNEL_REGISTER(SpawnManager)

Handle<Enemy> SpawnPoint::Spawn() const {
    const Handle<Enemy> enemy =
        EnemySpawnConfigSO::Instance().Spawn(CombatType, CharacterAsset, WeaponAsset, WeaponHand);
    if (enemy)
        enemy->Owner().SetPositionAndRotation(Owner().Position(), Owner().Rotation());
    return enemy;
}

std::vector<Handle<SpawnPoint>> SpawnManager::GetSpawnPoints(std::span<const Handle<SceneObject>> areas) const {
    // The bounds come centred on an offset from their area's position; they are tested here in world space.
    std::vector<Bounds> bounds;
    for (const Handle<SceneObject>& area : areas) {
        if (!area)
            continue;
        Bounds world = Utility::CalculateBounds(*area);
        world.center += area->Position();
        bounds.push_back(world);
    }
    std::vector<Handle<SpawnPoint>> points;
    for (const std::unique_ptr<SceneObject>& child : Owner().Children()) {
        const Handle<SpawnPoint> point = child->GetComponent<SpawnPoint>();
        if (!point)
            continue;
        const Vec3 at = child->Position();
        // The area's centre height replaces the point's, so height plays no part: a point at (3,
        // 50, 2) is tested against an area centred at height 1 as (3, 1, 2). Stopping at the first
        // match lists a point in two overlapping areas once.
        if (std::ranges::any_of(bounds, [&](const Bounds& area) { return area.Contains({at.x, area.center.y, at.z}); }))
            points.push_back(point);
    }
    return points;
}

void SpawnManager::SpawnEnemies(std::span<const Handle<SceneObject>> areas) {
    for (const Handle<SpawnPoint>& point : GetSpawnPoints(areas)) {
        if (point->Spawn())
            ++SpawnedEnemyCount;
        else
            Log::Error("Failed to spawn enemy at {}", point->Owner().Name());
    }
}

} // namespace varnel
