#include "Scripts/Services/Cloud/FirebaseBootstrap2.h"

#include "Scripts/MissionSystem/Campaigns/MissionManagerSO.h"
#include "Scripts/Services/Cloud/CloudRecords.h"
#include "Scripts/Services/Cloud/PlayerNotice.h"
#include "Scripts/Services/Currency/CurrencyManagerSO.h"

namespace varnel {
namespace {

constexpr int kMostStars = 3;
constexpr std::string_view kStarsCurrency = "stars";

void ReportFailure(const std::string& text, const std::function<void(bool, std::string)>& callback) {
    Log::Error("{}", text);
    NotifyPlayer(text);
    if (callback)
        callback(false, text);
}

/// Writes one campaign document's stars into the campaign; what breaks the layout is skipped.
void ApplyCampaign(const DocumentSnapshot& document) {
    const FirestoreCampaignMissionData record = FirestoreCampaignMissionData::From(document.fields);
    if (!record.MissionStars) {
        Log::Warning("No mission star data found for campaign {}", record.CampaignId);
        return;
    }
    const MissionCampaignData* campaign = MissionManagerSO::Instance().Missions.Find(document.Id());
    if (!campaign) {
        Log::Warning("[Firestore] No campaign {} to take its saved stars", document.Id());
        return;
    }
    int highest = -1;
    for (const auto& [key, stars] : *record.MissionStars) {
        const std::optional<int> index = FirestoreCampaignMissionData::ParseMissionKey(key);
        if (!index || *index >= std::ssize(campaign->Missions) || stars < 0 || stars > kMostStars) {
            Log::Warning("[Firestore] Skipping saved stars {} of mission \"{}\" in campaign {}", stars, key,
                         document.Id());
            continue;
        }
        campaign->Missions[static_cast<std::size_t>(*index)]->Stars = stars;
        highest = std::max(highest, *index);
    }
    if (highest >= 0)
        campaign->UnlockAfter(highest);
}

void ReportFetch(const CloudResult<std::vector<DocumentSnapshot>>& result, const std::string& uid,
                 const std::function<void(bool, std::string)>& callback) {
    NotifyPlayerLater(fmt::format("Snapshot task completed with Status: {}", StatusName(result.status)));
    if (result.status == CloudStatus::Cancelled) {
        Log::Warning("[Firestore] Snapshot canceled");
        NotifyPlayerLater("Snapshot canceled");
        if (callback)
            callback(false, "[Firestore] Snapshot canceled");
        return;
    }
    if (!result.Ok()) {
        const std::string text = fmt::format("[Firestore] Snapshot error: {}", result.error);
        Log::Error("{}", text);
        NotifyPlayerLater("Error: " + result.error);
        if (callback)
            callback(false, text);
        return;
    }
    const std::string text = fmt::format("[Firestore] Retrieved {} missions for {}", result.value->size(), uid);
    Log::Info("{}", text);
    NotifyPlayerLater(fmt::format("Retrieved {} missions for user: {}", result.value->size(), uid));
    if (callback)
        callback(true, text);
    for (const DocumentSnapshot& document : *result.value)
        ApplyCampaign(document);
}

/// What the save's transaction found and did.
struct SaveOutcome {
    int gain = 0;
    int best = 0;
};

CloudResult<SaveOutcome> KeepBestStars(CloudTransaction& transaction, const DocumentRef& user,
                                       const DocumentRef& campaign, const std::string& campaignId, int missionId,
                                       int stars) {
    const CloudResult<DocumentSnapshot> read = transaction.Get(campaign);
    if (!read.Ok())
        return CloudOutcome::Failure(fmt::format("Error retrieving mission stars: {}", read.error));
    const std::string key = FirestoreCampaignMissionData::MissionKey(missionId);
    const FirestoreCampaignMissionData record = FirestoreCampaignMissionData::From(read.value->fields);
    const int current = record.MissionStars && record.MissionStars->contains(key) ? record.MissionStars->at(key) : 0;
    if (current >= stars)
        return SaveOutcome{.gain = 0, .best = current};
    // A merge keeps the other missions' entries and any CampaignId already stored.
    CloudFields change{{"MissionStars", CloudFields{{key, stars}}}};
    if (!read.value->exists)
        change["CampaignId"] = campaignId;
    if (CloudOutcome written = transaction.Set(campaign, change, SetMode::Merge); !written.Ok())
        return written;
    const int gain = stars - current;
    if (CloudOutcome credited = CurrencyManagerSO::IncrementInTransaction(transaction, user, gain, kStarsCurrency);
        !credited.Ok())
        return credited;
    return SaveOutcome{.gain = gain, .best = stars};
}

void UnlockAfterSave(const std::string& campaignId, int missionId) {
    const MissionCampaignData* campaign = MissionManagerSO::Instance().Missions.Find(campaignId);
    if (campaign && missionId < std::ssize(campaign->Missions))
        campaign->UnlockAfter(missionId);
}

void ReportSave(const CloudResult<SaveOutcome>& result, const std::string& uid, const std::string& campaignId,
                int missionId, int stars, const std::function<void(bool)>& callback) {
    const auto fail = [&](const std::string& text) {
        Log::Error("{}", text);
        NotifyPlayer(text);
        if (callback)
            callback(false);
    };
    if (!result.Ok()) {
        fail(fmt::format("Error in transaction: {}", result.error.empty() ? StatusName(result.status) : result.error));
        return;
    }
    const SaveOutcome outcome = *result.value;
    try {
        const std::string text =
            outcome.gain > 0
                ? fmt::format("Successfully saved mission stars for user: {}, campaign: {}, mission: {}, stars: {} "
                              "(gained {} stars)",
                              uid, campaignId, missionId, stars, outcome.gain)
                : fmt::format("Mission stars not updated - existing stars are higher than or equal to new stars ({})",
                              stars);
        Log::Info("{}", text);
        NotifyPlayer(text);
        if (outcome.best > 0)
            UnlockAfterSave(campaignId, missionId);
    } catch (const std::exception& error) {
        fail(fmt::format("Error in mission completion callback: {}", error.what()));
        return;
    }
    if (callback)
        callback(true);
    // The gain is in the cloud already; only the cache follows it here.
    if (outcome.gain > 0)
        CurrencyManagerSO::Instance().ApplyCommittedIncrement(outcome.gain, kStarsCurrency);
}

} // namespace

VARNEL_REGISTER(FirebaseBootstrap2)

std::optional<DocumentRef> FirebaseBootstrap2::GetUserDocument() {
    if (!user() || user()->uid.empty())
        return std::nullopt;
    return CollectionRef(USERS_COLLECTION_NAME).Document(user()->uid);
}

void FirebaseBootstrap2::FetchAllCampaignMissionDataUsingFB2(std::function<void(bool, std::string)> callback) {
    NotifyPlayer("Fetching campaign mission data...");
    if (!IsAuthenticated())
        return ReportFailure("Cannot retrieve campaign mission data: Firebase not ready or user not authenticated",
                             callback);
    const std::optional<DocumentRef> userDocument = GetUserDocument();
    if (!userDocument)
        return ReportFailure("Cannot retrieve campaign mission data", callback);
    Store().List(userDocument->Collection(MISSIONS_COLLECTION_NAME),
                 [uid = user()->uid, callback = std::move(callback)](
                     CloudResult<std::vector<DocumentSnapshot>> result) { ReportFetch(result, uid, callback); });
}

void FirebaseBootstrap2::SaveCampaignMissionData(std::string campaignId, int missionId, int stars,
                                                 std::function<void(bool)> callback) {
    const auto refuse = [&](std::string_view text) {
        Log::Error("{}", text);
        NotifyPlayer(text);
        if (callback)
            callback(false);
    };
    if (!IsAuthenticated())
        return refuse("Cannot save mission completion: Firebase not ready or user not authenticated");
    const std::optional<DocumentRef> userDocument = GetUserDocument();
    if (!userDocument)
        return refuse("Cannot save mission completion: Unable to get user document");
    if (missionId < 0 || stars < 0 || stars > kMostStars)
        return refuse(fmt::format("Cannot save mission completion: mission {} with {} stars", missionId, stars));

    const DocumentRef campaign = userDocument->Collection(MISSIONS_COLLECTION_NAME).Document(campaignId);
    Store().RunTransaction<SaveOutcome>(
        [user = *userDocument, campaign, campaignId, missionId, stars](CloudTransaction& transaction) {
            return KeepBestStars(transaction, user, campaign, campaignId, missionId, stars);
        },
        [uid = user()->uid, campaignId, missionId, stars, callback = std::move(callback)](
            CloudResult<SaveOutcome> result) { ReportSave(result, uid, campaignId, missionId, stars, callback); });
}

} // namespace varnel
