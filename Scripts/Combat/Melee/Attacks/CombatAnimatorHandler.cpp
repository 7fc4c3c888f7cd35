/*
 * Looks up the player's attacks, either by stepping through a list in turn or by name. Loading
 * reports the kinds that must have attacks but lack them, while the lookups answer null when there
 * is nothing to return.
 */
#include "Scripts/Combat/Melee/Attacks/CombatAnimatorHandler.h"

#include "Engine/Objects/ContentReader.h"

namespace varnel {

VARNEL_REGISTER(CombatAnimatorHandler)
VARNEL_REGISTER(CombatAttackDataDictionarySO)

void CombatAnimatorData::IncreaseIndex() {
    // With three entries the index goes 0, 1, 2 and back to 0. The empty case avoids a remainder
    // by zero.
    CurrentIndex = AttackData.empty() ? 0 : (CurrentIndex + 1) % static_cast<int>(AttackData.size());
}

Handle<CombatAttackData> CombatAnimatorData::Current() const {
    if (AttackData.empty())
        return nullptr;
    // CurrentIndex is a listed field and may not fit the list; with three entries, 5 is read as 2.
    return AttackData[static_cast<std::size_t>(std::clamp(CurrentIndex, 0, static_cast<int>(AttackData.size()) - 1))];
}

void CombatAnimatorHandler::OnLoaded(ContentReader& reader) {
    CustomAsset::OnLoaded(reader);
    for (const AttackAnimationType required :
         {AttackAnimationType::FirstAttack, AttackAnimationType::FwdCloseTransitional,
          AttackAnimationType::FwdFarTransitional}) {
        // A missing kind and an empty list count alike. The two Bwd kinds are not checked, so Find
        // may return null for them.
        const CombatAnimatorData* data = _attackAnimationDictionary.Find(required);
        if (!data || data->AttackData.empty())
            reader.Error("_attackAnimationDictionary", fmt::format("{} needs at least one attack", EnumName(required)));
    }
}

Handle<CombatAttackData> CombatAttackDataDictionarySO::GetTransition(std::string_view key) const {
    // Find gives a pointer to the stored handle, so a missing key must be tested before it is
    // dereferenced.
    const Handle<CombatAttackData>* found = _dict.Find(key);
    return found ? *found : nullptr;
}

Handle<CombatAttackData> CombatAttackDataDictionarySO::GetFirstTransition() const {
    return _dict.empty() ? nullptr : _dict.begin()->second;
}

Handle<CombatAttackData> CombatAttackDataDictionarySO::Transition() const {
    throw std::logic_error("CombatAttackDataDictionarySO.Transition is not implemented");
}

} // namespace varnel
