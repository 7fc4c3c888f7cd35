/*
 * Spawns one enemy per case through the shared EnemySpawnConfigSO and reads the outcome off the
 * character itself: it counts the objects hanging from the two hand bones, then checks whether the
 * first one in the left hand is a firearm or a melee weapon.
 */
#include "Scripts/Enemy/Spawning/EnemySpawnConfigSO.h"

#include "Engine/Animation/Animator.h"
#include "Scripts/Enemy/Combat/MeleeWeapon.h"
#include "Scripts/Enemy/Ranged/FirearmWeapon.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class EnemySpawnConfigSOTest : public WorldTest {};

// A spawn that names no weapon there is carries its kind's weapon from the characters' data, in the hands asked for.
TEST_F(EnemySpawnConfigSOTest, AnEnemyWithoutAKnownWeaponCarriesItsKindsDefault) {
    const struct {
        CharacterCombatType kind;
        const char* character;
        const char* weapon;
        WeaponHand hand;
        bool isFirearm;
        // Children expected on each hand bone: Left gives 1 and 0, Dual gives 1 and 1.
        std::size_t left, right;
    } cases[] = {{CharacterCombatType::Rifle, "alien2", "NoSuchWeapon", WeaponHand::Left, true, 1, 0},
                 {CharacterCombatType::Melee, "insurgent", "", WeaponHand::Dual, false, 1, 1}};
    for (const auto& spawn : cases) {
        SCOPED_TRACE(spawn.character);
        const Handle<Enemy> enemy = EnemySpawnConfigSO::Instance().Spawn(
            spawn.kind, CharacterAssetReference(spawn.character), TemplateAssetReference(spawn.weapon), spawn.hand);
        ASSERT_TRUE(enemy);
        Animator& animator = *enemy->GetComponent<Animator>();
        const Handle<SceneObject> left = animator.GetBone(HumanBone::LeftHand);
        const Handle<SceneObject> right = animator.GetBone(HumanBone::RightHand);
        ASSERT_TRUE(left && right);
        // Stops the test on a mismatch, since front() below needs a child. A right-hand-only case,
        // expecting 0 here, would pass this check and then read an empty list.
        ASSERT_EQ(left->Children().size(), spawn.left);
        EXPECT_EQ(right->Children().size(), spawn.right);
        const SceneObject& held = *left->Children().front();
        EXPECT_EQ(bool(held.GetComponent<FirearmWeapon>()), spawn.isFirearm);
        EXPECT_EQ(bool(held.GetComponent<MeleeWeapon>()), !spawn.isFirearm);
    }
}

} // namespace
} // namespace varnel
