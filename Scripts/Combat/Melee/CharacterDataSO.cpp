/*
 * Checks the weapon table once loaded: an entry without a template is reported under its weapon's
 * name but stays in the table.
 */
#include "Scripts/Combat/Melee/CharacterDataSO.h"

#include "Engine/Objects/ContentReader.h"

namespace varnel {

VARNEL_REGISTER(CharacterDataSO)

void CharacterDataSO::OnLoaded(ContentReader& reader) {
    CustomAsset::OnLoaded(reader);
    for (const auto& [id, weapon] : Weapons)
        if (!weapon.WeaponTemplate)
            reader.Error("Weapons", fmt::format("{} has no WeaponTemplate", EnumName(id)));
}

} // namespace varnel
