#pragma once

#include "Scripts/Core/Singletons/SceneSingleton.h"
#include "Scripts/Enemy/Character/Enemy.h"

namespace varnel {

/// A place in a level where one enemy of the given kind appears when its area is filled.
class SpawnPoint : public Component {
public:
    CharacterCombatType CombatType = CharacterCombatType::Melee;
    CharacterAssetReference CharacterAsset;
    /// The kind's default weapon when it names no record.
    TemplateAssetReference WeaponAsset;
    varnel::WeaponHand WeaponHand = varnel::WeaponHand::Right;

    /// The new enemy, standing at the point and facing its way; none, with the spawner's error, when the kind has no
    /// pool.
    Handle<Enemy> Spawn() const;

    VARNEL_CLASS(SpawnPoint, Component, CombatType, CharacterAsset, WeaponAsset, WeaponHand)
};

/// Fills areas of a level with enemies from the spawn points on its direct children.
class SpawnManager : public SceneSingleton<SpawnManager> {
public:
    /// Enemies spawned by this manager.
    int SpawnedEnemyCount = 0;

    /// The points whose world position lies within one of the areas' bounds in the horizontal plane, in child order,
    /// each once. An area's bounds are those of its renderers and colliders, in world space.
    [[nodiscard]] std::vector<Handle<SpawnPoint>> GetSpawnPoints(std::span<const Handle<SceneObject>> areas) const;
    /// Spawns at each point of the areas; a point that gives no enemy is reported and not counted.
    void SpawnEnemies(std::span<const Handle<SceneObject>> areas);

    VARNEL_CLASS(SpawnManager, Component)
};

} // namespace varnel
