#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Player/Skills/SwingSkillData.h"
#include "Scripts/Player/Skills/SwingSkillID.h"
#include "Scripts/Services/Cloud/ServiceCallback.h"

namespace varnel {

/// The buyable movement skills: their prices, which ones the player owns, and the three equipped in the active slots.
/// A price comes from the remote skill table when one is loaded, else from the skill's own Cost. A purchase is one
/// cloud transaction that checks ownership and the balance, records the skill and spends its price. Owned skills are
/// loaded from the cloud at boot; the slots live in the preferences under "ActiveSkills", as
/// {"items":["WebDash","NULL","NULL"]}. Every callback is called once on the main thread; a null one is allowed.
class SkillManagerSO : public SingletonAsset<SkillManagerSO> {
public:
    static constexpr int MaxActiveSkills = 3;
    static constexpr std::string_view ACTIVE_SKILLS_PREF_KEY = "ActiveSkills";

    /// The saved slots: a skill name or "NULL" for each.
    struct SerializableStringArray {
        std::vector<std::string> items;

        VARNEL_RECORD(SerializableStringArray, items)
    };

    /// Every buyable skill; must hold WebDash.
    OrderedMap<SwingSkillID, Handle<SwingSkillData>> FullSwingSkillData;
    Handle<ScriptableListSkillData> UnlockedSkills;
    /// In slot order; an empty slot holds an absent handle.
    Handle<ScriptableListSkillData> ActiveSkills;

    /// The name saved data knows a skill by: "WebDash", ..., and "NULL" for no skill.
    [[nodiscard]] static std::string SkillName(SwingSkillID skillId);
    /// The skill of a saved name, exact case; empty for anything else.
    [[nodiscard]] static std::optional<SwingSkillID> ParseSkillName(std::string_view name);

    /// The remote table's price when it has the skill, else the local one. 0 or less means unbuyable.
    [[nodiscard]] int GetSkillCost(SwingSkillID skillId) const;
    /// Cost rounded half to even; 10 for a skill that is not listed.
    [[nodiscard]] int GetSkillCostFromLocalData(SwingSkillID skillId) const;
    [[nodiscard]] OrderedMap<SwingSkillID, int> GetSkillCosts() const;
    [[nodiscard]] bool IsSkillUnlocked(SwingSkillID skillId) const;
    [[nodiscard]] bool CanPurchaseSkill(SwingSkillID skillId) const;

    /// Refuses, with a notification, a skill owned already, one without a valid price, or too few stars; otherwise
    /// buys it in one transaction. The callback runs before the stars cache changes.
    void PurchaseSkill(SwingSkillID skillId, ServiceCallback callback);
    /// Records ownership and adds the skill locally; `amount` above 0 is paid in `currency` in the same
    /// transaction, and 0 grants the skill (a mission's reward). A skill owned already is neither listed twice nor
    /// has its record overwritten.
    void AddSkillToFirestore(SwingSkillID skillId, int amount, std::string currency,
                             ServiceCallback skillPurchaseCallback);
    /// NULL empties the slot. Saves the slots.
    void SetActiveSkill(int elementIndex, SwingSkillID skillId);

    /// The boot's "Loading skills..." step: the owned skills from the cloud, then the saved slots.
    void LoadSkillsFromFirestoreAndGetActiveFromPreferences(ServiceCallback callback);
    /// Saved slots that name skills not owned are left empty. Unreadable data leaves the slots as they are.
    void LoadActiveSkillsFromPreferences();
    void SaveActiveSkillsToPreferences();
    /// WebDash, then two empty slots.
    void SetDefaultActiveSkills();
    void ClearSavedActiveSkills();

private:
    void Initialize() override;
    [[nodiscard]] Handle<SkillData> SkillOf(SwingSkillID skillId) const;
    /// After the cloud has the record: adds the skill unless listed, and tells the player.
    void Unlocked(SwingSkillID skillId);

    VARNEL_CLASS(SkillManagerSO, CustomAsset, FullSwingSkillData, UnlockedSkills, ActiveSkills)
};

} // namespace varnel
