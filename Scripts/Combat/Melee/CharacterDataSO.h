#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"

namespace varnel {

/// The weapons an enemy kind carries when nothing else is given.
VARNEL_DEFINE_ENUM(WeaponID, baton, rifle)

struct WeaponData {
    /// The weapon's object, whose Weapon component is what is mounted on a hand.
    Handle<Template> WeaponTemplate;
    /// Health taken by each hit.
    float Damage = 0;

    VARNEL_RECORD(WeaponData, WeaponTemplate, Damage)
};

/// The characters' default weapons. Loading names a weapon without its template.
class CharacterDataSO : public SingletonAsset<CharacterDataSO> {
public:
    OrderedMap<WeaponID, WeaponData> Weapons;

    /// Null for a weapon the table lacks.
    [[nodiscard]] const WeaponData* Find(WeaponID id) const { return Weapons.Find(id); }
    void OnLoaded(ContentReader& reader) override;

    VARNEL_CLASS(CharacterDataSO, CustomAsset, Weapons)
};

} // namespace varnel
