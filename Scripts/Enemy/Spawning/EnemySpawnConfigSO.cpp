/*
 * Makes enemies from one pool per combat kind, equips them and lists them for a later clear-out.
 * Spawn takes from the kind's pool, then sets the model, the weapon and the name. The pool serves
 * only to create, since its return and destroy callbacks both destroy the object.
 */
#include "Scripts/Enemy/Spawning/EnemySpawnConfigSO.h"

#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Assets/AssetRecords.h"

namespace varnel {

VARNEL_REGISTER(EnemySpawnConfigSO)

ObjectPool<Handle<Enemy>>& EnemyPool::Pool() {
    if (mPool)
        return *mPool;
    // Copied for the create callback, which then does not depend on where this record lives.
    const Handle<Template> enemyTemplate = _enemyTemplate;
    const auto destroy = [](const Handle<Enemy>& enemy) {
        if (enemy)
            enemy->Owner().Destroy();
    };
    // Filled in once the pool exists, so that each enemy it makes knows it.
    auto self = std::make_shared<std::weak_ptr<ObjectPool<Handle<Enemy>>>>();
    // The create callback reaches the pool through a weak pointer; a shared one would make the
    // pool own itself and never be freed.
    mPool = std::make_shared<ObjectPool<Handle<Enemy>>>(ObjectPool<Handle<Enemy>>::Setup{
        .create = [enemyTemplate, self]() -> Handle<Enemy> {
            const Handle<Enemy> enemy = enemyTemplate ? Instantiate(*enemyTemplate).GetComponent<Enemy>() : nullptr;
            if (enemy)
                enemy->Pool = *self;
            return enemy;
        },
        .onTake =
            [](const Handle<Enemy>& enemy) {
                if (enemy)
                    enemy->Owner().SetActive(true);
            },
        .onReturn = destroy,
        .onDestroy = destroy,
        .capacity = 10,
        .maxStored = 10000,
    });
    *self = mPool;
    return *mPool;
}

void EnemySpawnConfigSO::Initialize() {
    SingletonAsset::Initialize();
    SpawnedEnemies.clear();
}

void EnemySpawnConfigSO::OnLoaded(ContentReader& reader) {
    for (const auto& [type, pool] : mEnemyPool) {
        if (!pool._enemyTemplate)
            reader.Error("mEnemyPool", fmt::format("the pool of {} needs an enemy template", type));
    }
}

Handle<Enemy> EnemySpawnConfigSO::Spawn(CharacterCombatType enemyType, const CharacterAssetReference& characterAsset,
                                        const TemplateAssetReference& weaponAsset, WeaponHand weaponHand) {
    EnemyPool* pool = mEnemyPool.Find(enemyType);
    const Handle<Enemy> enemy = pool ? pool->Pool().Take() : nullptr;
    // Covers a kind missing from the table as well as a pool whose template is absent or carries
    // no Enemy.
    if (!enemy) {
        Log::Error("{}: no enemy pool for {}", Name(), enemyType);
        return nullptr;
    }
    enemy->EnemyType = enemyType;
    enemy->SetModel(characterAsset);
    // An ID that leads to no record falls through to the pool's own weapon, just as an empty one
    // does.
    if (!weaponAsset.ID().empty() && weaponAsset.Asset())
        enemy->SetWeapon(weaponAsset, weaponHand);
    else if (const WeaponData* weapon = CharacterDataSO::Instance().Find(pool->WeaponID()))
        enemy->SetWeapon(*weapon, weaponHand);
    else
        Log::Error("{}: the characters' data has no weapon {} for {}", Name(), pool->WeaponID(), enemyType);
    // An enemy whose weapon was not found is still listed and returned, unarmed by this call.
    SpawnedEnemies.push_back(enemy);
    enemy->Owner().SetName(fmt::format("Enemy {}", SpawnedEnemies.size()));
    return enemy;
}

void EnemySpawnConfigSO::ClearSpawnedEnemies() {
    // The list is emptied before the first enemy goes, so anything a destruction does to it cannot
    // disturb this loop.
    for (const Handle<Enemy>& enemy : std::exchange(SpawnedEnemies, {}))
        if (enemy)
            enemy->Owner().Destroy();
}

} // namespace varnel
