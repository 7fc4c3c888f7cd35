#include "Scripts/Combat/Melee/Attacks/AttackByDistanceSO.h"

#include "Engine/Objects/ContentReader.h"

namespace varnel {
namespace {

constexpr float kNeverUsed = -999;
constexpr float kLightestWeight = 0.1f;

/// Raises `value` to `least`, naming the field when it was below.
void AtLeast(ContentReader& reader, std::string_view field, float& value, float least) {
    if (value >= least)
        return;
    reader.Error(field, fmt::format("{} is below {}; {} is used", value, least, least));
    value = least;
}

// A table written by hand is checked as it loads, and each fault is mended so that the fight still works: ranges the
// right way round, nothing negative, every attack some weight.
void Check(ContentReader& reader, DistanceBasedAttack& attack) {
    if (attack.minRange > attack.maxRange) {
        reader.Error("minRange",
                     fmt::format("{} is above maxRange {}; maxRange is used", attack.minRange, attack.maxRange));
        attack.minRange = attack.maxRange;
    }
    AtLeast(reader, "minRange", attack.minRange, 0);
    AtLeast(reader, "maxRange", attack.maxRange, 0);
    AtLeast(reader, "cooldown", attack.cooldown, 0);
    AtLeast(reader, "weight", attack.weight, kLightestWeight);
    if (!attack.attackAnimation)
        reader.Error("attackAnimation", fmt::format("attack {} has none", attack.attackName));
}

} // namespace

VARNEL_REGISTER(AttackByDistanceSO)

void AttackByDistanceSO::OnLoaded(ContentReader& reader) {
    CustomAsset::OnLoaded(reader);
    const ContentReader::Scope categories(reader, "AttackCategories");
    for (std::size_t c = 0; c < AttackCategories.size(); ++c) {
        const ContentReader::Scope category(reader, c);
        const ContentReader::Scope attacks(reader, "attacks");
        for (std::size_t a = 0; a < AttackCategories[c].attacks.size(); ++a) {
            const ContentReader::Scope attack(reader, a);
            Check(reader, AttackCategories[c].attacks[a]);
        }
    }
}

void AttackByDistanceSO::Deinitialize() {
    for (AttackCategory& category : AttackCategories) {
        category.lastUsedTime = kNeverUsed;
        for (DistanceBasedAttack& attack : category.attacks)
            attack.lastUsedTime = kNeverUsed;
    }
    CustomAsset::Deinitialize();
}

} // namespace varnel
