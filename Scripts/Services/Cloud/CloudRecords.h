#pragma once

#include "Engine/Cloud/Documents/DocumentStore.h"

#include <map>
#include <optional>
#include <string>

namespace varnel {

// The player's progress as the cloud keeps it. Each document field is named exactly as the record's member, so that
// every part of the game reads what another wrote:
//   users/{uid}                              FirestoreUserData
//   users/{uid}/missions/{campaignId}        FirestoreCampaignMissionData
//   users/{uid}/currency/stars               "amount"
//   users/{uid}/unlockedSwingSkills/{ID}     UnlockedSkillData

/// The user document.
struct FirestoreUserData {
    std::string UserId;
    /// Whether the user was anonymous when the document was made.
    bool IsAnonymous = false;
    CloudTimestamp CreatedAt;
    CloudTimestamp LastLoginAt;

    [[nodiscard]] CloudFields ToFields() const;
    [[nodiscard]] static FirestoreUserData From(const CloudFields& fields);
};

/// One document per campaign.
struct FirestoreCampaignMissionData {
    std::string CampaignId;
    /// A mission's position in its campaign, in decimal without sign or leading zeros ("0" is the first), to its
    /// best stars, 1 to 3. Missions never finished with a star have no entry. Empty when the document has no map.
    std::optional<std::map<std::string, int>> MissionStars;

    [[nodiscard]] CloudFields ToFields() const;
    /// Entries that are not whole numbers are left out.
    [[nodiscard]] static FirestoreCampaignMissionData From(const CloudFields& fields);

    /// The key of a mission's position.
    [[nodiscard]] static std::string MissionKey(int missionId) { return std::to_string(missionId); }
    /// The position a key stands for: exactly the text MissionKey writes, else empty.
    [[nodiscard]] static std::optional<int> ParseMissionKey(std::string_view key);
};

/// One mission's stars, only in memory, as the argument of a save.
struct FirestoreMissionStarData {
    std::string CampaignId;
    int MissionId = 0;
    int Stars = 0;
};

/// A currency document as a record. The balance is read and changed field by field, by increments, so that
/// changes from several places add up; nothing writes this record whole.
struct FirestoreCurrencyData {
    std::string CurrencyType;
    int Amount = 0;
    /// Seconds since 1970, UTC.
    std::int64_t LastUpdated = 0;
};

/// A bought or granted skill.
struct UnlockedSkillData {
    /// The skill's name, such as "WebDash"; also the document id.
    std::string ID;
    int Level = 1;
    std::string CurrencyUsed;
    /// The price paid; 0 for a skill a mission granted.
    int CurrencyAmount = 0;
    /// Seconds since 1970, UTC.
    std::int64_t PurchaseTimestamp = 0;

    [[nodiscard]] CloudFields ToFields() const;
    /// Empty when a field has the wrong kind.
    [[nodiscard]] static std::optional<UnlockedSkillData> From(const CloudFields& fields);
};

/// A whole number held as a 64-bit integer or a double with nothing after the point, else empty.
[[nodiscard]] std::optional<std::int64_t> WholeNumber(const CloudValue* value);
/// The value brought into the 32-bit range: beyond it, the nearest end.
[[nodiscard]] int Saturated(std::int64_t value);

} // namespace varnel
