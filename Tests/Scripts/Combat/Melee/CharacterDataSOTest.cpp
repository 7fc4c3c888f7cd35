/*
 * Checks the default weapons from both sides: those in the loaded data can be made into objects
 * with a Weapon, and an entry without a template is reported when content is validated.
 */
#include "Scripts/Combat/Melee/CharacterDataSO.h"

#include "Scripts/Enemy/Ranged/Weapon.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class CharacterDataSOTest : public WorldTest {};

TEST_F(CharacterDataSOTest, EveryDefaultWeaponIsAnObjectThatCarriesAWeapon) {
    for (const WeaponID id : {WeaponID::baton, WeaponID::rifle}) {
        const WeaponData* weapon = CharacterDataSO::Instance().Find(id);
        // ASSERT, as a null weapon or template would be dereferenced below.
        ASSERT_TRUE(weapon && weapon->WeaponTemplate) << EnumName(id);
        EXPECT_TRUE(Instantiate(*weapon->WeaponTemplate).GetComponent<Weapon>()) << EnumName(id);
    }
}

TEST(CharacterDataSOContentTest, ADefaultWeaponWithoutItsObjectIsAContentError) {
    ContentFiles files = ShippedContent();
    // The table leaves out rifle, yet one error is expected: an absent weapon isn't reported, only
    // an entry without its object.
    files.Override("Data/CharacterData.json", R"({"$type": "CharacterDataSO", "Weapons": {"baton": {"Damage": 10}}})");
    std::vector<std::string> errors;
    for (const ContentError& error : AssetLibrary::Validate(files))
        errors.push_back(error.ToString());
    EXPECT_THAT(errors, testing::ElementsAre("Data/CharacterData.json: Weapons: baton has no WeaponTemplate"));
}

} // namespace
} // namespace varnel
