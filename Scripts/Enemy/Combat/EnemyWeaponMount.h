#pragma once

#include "Scripts/Core/Assets/AssetReferences.h"
#include "Scripts/Enemy/Character/CharacterModelSetter.h"

namespace varnel {

/// Arms an enemy placed in a scene by hand, as a spawner arms those it makes: once the character model is on, mounts
/// the weapon record's template in the given hand (Enemy::SetWeapon). A missing record warns and mounts nothing.
class EnemyWeaponMount : public Component {
private:
    void Awake() override;
    void Mount();

    TemplateAssetReference _weaponAsset;
    WeaponHand _weaponHand = WeaponHand::Right;

    VARNEL_CLASS(EnemyWeaponMount, Component, _weaponAsset, _weaponHand)
};

} // namespace varnel
