#pragma once

#include "Engine/Loop/Task.h"
#include "Scripts/Services/Cloud/CloudRecords.h"

namespace varnel {

/// Questions about the mission stars in users/{uid}/missions/{campaignId}, as tasks that complete once and never
/// throw: a failure is logged, shown to the player, and turned into the fallback each operation names. A level is a
/// mission's position in its campaign. Reads and writes go under the boot sequence's user.
class FirestoreMissionDatabaseManager {
public:
    static constexpr std::string_view USERS_COLLECTION_NAME = "users";
    static constexpr std::string_view MISSIONS_COLLECTION_NAME = "missions";

    /// For texts: the second start-up component's user; empty, with a warning, before it is ready.
    [[nodiscard]] std::optional<std::string> GetCurrentUserId() const;
    /// The document of GetCurrentUserId's user; empty without one.
    [[nodiscard]] std::optional<DocumentRef> GetUserDocument() const;
    [[nodiscard]] static std::optional<DocumentRef> GetUserDocument(std::string_view userId);

    /// True when written. Stores the stars whatever was stored; keeping the best is the caller's.
    Task<bool> SaveMissionStarsUsingFB2(std::string campaignId, int missionId, int stars);
    Task<bool> SaveMissionStarDataUsingFB2(FirestoreMissionStarData missionData);
    /// The empty record of the campaign when it cannot be read or has no document.
    Task<FirestoreCampaignMissionData> GetCampaignMissionDataUsingFB2(std::string campaignId);
    /// Empty when the missions cannot be read.
    Task<std::vector<FirestoreCampaignMissionData>> GetAllCampaignMissionDataUsingFB2();
    /// 0 when unknown.
    Task<int> GetMissionStars(std::string campaignId, int missionId);
    Task<int> GetMissionCompletionCount(std::string campaignId, int missionId);
    /// Writes the stars only when better than those stored; the gain, or 0 when the read or the write failed.
    Task<int> UpdateMissionStarsAsync(std::string campaignId, int missionId, int stars);
    Task<int> GetHighestLevelCompleted(std::string campaignId);
    Task<int> GetNextUnlockedLevel(std::string campaignId);
    Task<bool> IsLevelUnlocked(std::string campaignId, int level);

private:
    /// Empty when the campaign could not be read; the empty record when it has no document.
    Task<std::optional<FirestoreCampaignMissionData>> ReadCampaign(std::string campaignId);
};

} // namespace varnel
