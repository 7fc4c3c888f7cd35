/*
 * Subscribes to the model setter in Awake, mounts the weapon when a model is first set, then
 * unsubscribes, so that a later model doesn't mount it again.
 */
#include "Scripts/Enemy/Combat/EnemyWeaponMount.h"

#include "Scripts/Enemy/Character/Enemy.h"

namespace varnel {

VARNEL_REGISTER(EnemyWeaponMount)

void EnemyWeaponMount::Awake() {
    if (const Handle<CharacterModelSetter> setter = GetComponent<CharacterModelSetter>())
        setter->OnModelSet.Subscribe(this, [this] { Mount(); });
}

void EnemyWeaponMount::Mount() {
    if (const Handle<Enemy> enemy = GetComponent<Enemy>())
        enemy->SetWeapon(_weaponAsset, _weaponHand);
    GetComponent<CharacterModelSetter>()->OnModelSet.Unsubscribe(this);
}

} // namespace varnel
