#pragma once

#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Services/Cloud/CloudRecords.h"
#include "Scripts/Services/Cloud/FirestoreMissionDatabaseManager.h"
#include "Scripts/Services/Cloud/ServiceCallback.h"

namespace varnel {

/// The skills the player owns, as the cloud keeps them: one UnlockedSkillData per skill in
/// users/{uid}/unlockedSwingSkills/{ID}. It knows no prices. Every callback is called once on the main thread; a null
/// one is allowed.
class FirestoreManagerSO : public SingletonAsset<FirestoreManagerSO> {
public:
    static constexpr std::string_view USERS_COLLECTION_NAME = "users";
    static constexpr std::string_view UNLOCKED_SWING_SKILL_COLLECTION_NAME = "unlockedSwingSkills";

    using ListCallback = std::function<void(bool, std::string, std::vector<UnlockedSkillData>)>;

    [[nodiscard]] FirestoreMissionDatabaseManager& MissionDatabase() { return missionDatabase; }

    /// Builds the record, stamped with the current time in whole seconds, and saves it.
    void PurchaseSkill(std::string skillId, int level, int currencyAmount, ServiceCallback callback,
                       std::string currencyType);
    /// Replaces the skill's document with the record.
    void SaveUnlockedSkill(const UnlockedSkillData& skillData, ServiceCallback callback);
    /// Every record, in the store's order; never fails with records. A document whose fields have the wrong kinds
    /// is skipped with a warning.
    void GetAllUnlockedSkills(ListCallback callback);

    /// A purchase as one transaction: fails, changing nothing, when the skill is owned already, the price is not
    /// above 0, or the balance in `currencyType` is below it; otherwise records the skill and spends the price.
    void BuySkill(std::string skillId, int price, std::string currencyType, ServiceCallback callback);

    /// A skill given for free, such as a mission's reward: records it at price 0 unless the cloud has a record of
    /// it already, which is kept as it is. Succeeds in both cases.
    void GrantSkill(std::string skillId, std::string currencyType, ServiceCallback callback);

    /// The user id for texts, as the second start-up component knows it; empty, with a warning, before it is ready.
    [[nodiscard]] std::optional<std::string> GetCurrentUserId() const;

private:
    FirestoreMissionDatabaseManager missionDatabase;

    VARNEL_CLASS(FirestoreManagerSO, CustomAsset)
};

} // namespace varnel
