#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Combat/Health/AttackType.h"
#include "Scripts/Combat/Melee/Attacks/CombatAttackData.h"

namespace varnel {

/// How the player's attack state opens an attack: from close by, by closing in from afar, or onto a new target.
VARNEL_DEFINE_ENUM(AttackAnimationType, FirstAttack, FwdCloseTransitional, FwdFarTransitional, BwdCloseTransitional,
                   BwdFarTransitional)

/// The attacks of one kind, played in turn: each draw plays the entry after the last one drawn.
struct CombatAnimatorData {
    /// Of the entry drawn last; kept for the whole run.
    int CurrentIndex = 0;
    std::vector<Handle<CombatAttackData>> AttackData;

    /// Moves on to the next entry, wrapping after the last; stays at 0 on an empty list.
    void IncreaseIndex();
    /// The entry at CurrentIndex, or null on an empty list.
    [[nodiscard]] Handle<CombatAttackData> Current() const;

    VARNEL_RECORD(CombatAnimatorData, CurrentIndex, AttackData)
};

/// The player's attack tables, by how an attack opens. The content must give FirstAttack, FwdCloseTransitional and
/// FwdFarTransitional at least one attack each; loading names the first that lacks one.
class CombatAnimatorHandler : public CustomAsset {
public:
    [[nodiscard]] CombatAnimatorData* Find(AttackAnimationType type) { return _attackAnimationDictionary.Find(type); }
    void OnLoaded(ContentReader& reader) override;

private:
    OrderedMap<AttackAnimationType, CombatAnimatorData> _attackAnimationDictionary;
    /// Unused by the game.
    bool DontRotate = false;

    VARNEL_CLASS(CombatAnimatorHandler, CustomAsset, _attackAnimationDictionary, DontRotate)
};

/// Attacks by name; the player's hit reactions are keyed by the name of the attack type received.
class CombatAttackDataDictionarySO : public CustomAsset {
public:
    /// Null when the key is missing.
    [[nodiscard]] Handle<CombatAttackData> GetTransition(std::string_view key) const;
    /// The first entry, or null when there is none.
    [[nodiscard]] Handle<CombatAttackData> GetFirstTransition() const;
    /// Not available: reading it throws std::logic_error.
    [[nodiscard]] Handle<CombatAttackData> Transition() const;

private:
    OrderedMap<std::string, Handle<CombatAttackData>> _dict;

    VARNEL_CLASS(CombatAttackDataDictionarySO, CustomAsset, _dict)
};

} // namespace varnel
