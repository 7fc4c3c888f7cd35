#pragma once

#include "Engine/Core/ObjectPool.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Combat/Melee/CharacterDataSO.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Enemy/Character/Enemy.h"

#include <memory>

namespace varnel {

/// Where the enemies of one combat kind come from. Enemies are never taken back: returning one destroys it, so each
/// spawn makes a fresh enemy from the template.
struct EnemyPool {
    Handle<Template> _enemyTemplate;
    /// The kind's weapon in the characters' data, mounted when a spawn names no weapon record that exists.
    varnel::WeaponID _weaponID = varnel::WeaponID::baton;

    [[nodiscard]] varnel::WeaponID WeaponID() const { return _weaponID; }
    /// Created on first use.
    [[nodiscard]] ObjectPool<Handle<Enemy>>& Pool();

    VARNEL_RECORD(EnemyPool, _enemyTemplate, _weaponID)

private:
    std::shared_ptr<ObjectPool<Handle<Enemy>>> mPool;
};

/// Makes the enemies that missions place, one pool per combat kind, and remembers them until the mission ends.
class EnemySpawnConfigSO : public SingletonAsset<EnemySpawnConfigSO> {
public:
    /// A new enemy of the kind, dressed with the character and the weapon (the pool's default from the characters'
    /// data when the reference names no record) in the hand, named "Enemy n" after its place in SpawnedEnemies. It
    /// stands at the origin for the caller to place. A kind without a pool logs an error and gives none.
    Handle<Enemy> Spawn(CharacterCombatType enemyType, const CharacterAssetReference& characterAsset,
                        const TemplateAssetReference& weaponAsset, WeaponHand weaponHand);
    /// Destroys every listed enemy that still exists, then forgets them all.
    void ClearSpawnedEnemies();

    /// Since the last clear, in spawn order; entries of enemies destroyed otherwise read as absent.
    std::vector<Handle<Enemy>> SpawnedEnemies;

protected:
    void Initialize() override;
    void OnLoaded(ContentReader& reader) override;

private:
    OrderedMap<CharacterCombatType, EnemyPool> mEnemyPool;

    VARNEL_CLASS(EnemySpawnConfigSO, CustomAsset, mEnemyPool)
};

} // namespace varnel
