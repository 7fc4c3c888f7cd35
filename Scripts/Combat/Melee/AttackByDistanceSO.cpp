/*
 * Prepares an attack table for use: loading corrects its numbers in place and reports attacks
 * without an animation, and Deinitialize clears the use times.
 */
#include "Scripts/Combat/Melee/AttackByDistanceSO.h"

#include "Engine/Objects/ContentReader.h"

namespace varnel {
namespace {

constexpr float kNeverUsed = -999;
constexpr float kLightestWeight = 0.1f;

} // namespace

VARNEL_REGISTER(AttackByDistanceSO)

// The table is made sound as it loads: ranges the right way round, nothing negative, every attack some weight.
void AttackByDistanceSO::OnLoaded(ContentReader& reader) {
    CustomAsset::OnLoaded(reader);
    for (AttackCategory& category : AttackCategories)
        for (DistanceBasedAttack& attack : category.attacks) {
            // The lower bound is settled while maxRange still has its loaded value: 5 to 3 becomes
            // 3 to 3, and -2 to -1 becomes 0 to 0.
            attack.minRange = std::max(std::min(attack.minRange, attack.maxRange), 0.0f);
            attack.maxRange = std::max(attack.maxRange, 0.0f);
            attack.cooldown = std::max(attack.cooldown, 0.0f);
            attack.weight = std::max(attack.weight, kLightestWeight);
            // A missing animation is reported, not replaced; the entry stays in the table.
            if (!attack.attackAnimation)
                reader.Error("attackAnimation",
                             fmt::format("attack {} of {} has none", attack.attackName, category.categoryName));
        }
}

// Resets categories and attacks alike, so that cooldowns from one run do not carry over into the
// next.
void AttackByDistanceSO::Deinitialize() {
    for (AttackCategory& category : AttackCategories) {
        category.lastUsedTime = kNeverUsed;
        for (DistanceBasedAttack& attack : category.attacks)
            attack.lastUsedTime = kNeverUsed;
    }
    CustomAsset::Deinitialize();
}

} // namespace varnel
