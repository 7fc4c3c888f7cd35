/*
 * Reads and writes a player's mission stars as coroutines over the callback-style document store,
 * and works out gains and unlocked levels from them. Ask and AskWrite turn a store callback into
 * something to await. ReadCampaign keeps a failed read (an empty optional) apart from a campaign
 * without a document (an empty record). GetCampaignMissionDataUsingFB2 folds the two together for
 * the star and level questions, while UpdateMissionStarsAsync needs the difference. Nothing is
 * cached between calls, so a level question goes back to the store.
 */
#include "Scripts/Services/Cloud/FirestoreMissionDatabaseManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"
#include "Engine/Loop/Waits.h"
#include "Scripts/Services/Cloud/FirebaseBootstrap.h"
#include "Scripts/Services/Cloud/FirebaseBootstrap2.h"
#include "Scripts/Services/Cloud/PlayerNotice.h"

#include <utility>

namespace varnel {
namespace {

void LogAndNotifyError(const std::string& text) {
    Log::Error("{}", text);
    NotifyPlayer(text);
}

FirestoreCampaignMissionData EmptyRecord(std::string campaignId) {
    // The map is present but empty, so a reader finds no stars rather than no map.
    return {.CampaignId = std::move(campaignId), .MissionStars = std::map<std::string, int>{}};
}

/// The signed-in user's document, or empty with the error shown.
std::optional<DocumentRef> UserDocumentOrReport(std::string_view notSignedIn, std::string_view noDocument) {
    if (!FirebaseBootstrap2::IsAuthenticated()) {
        LogAndNotifyError(std::string(notSignedIn));
        return std::nullopt;
    }
    // A signed-in user whose id is empty gets past the first check; GetUserDocument then answers
    // with nothing, and the second text is shown.
    std::optional<DocumentRef> user = FirestoreMissionDatabaseManager::GetUserDocument(FirebaseBootstrap2::user()->uid);
    if (!user)
        LogAndNotifyError(std::string(noDocument));
    return user;
}

// Start receives the completion callback and must hand it to one store request. T can't be deduced
// from the argument, so the caller names it, as in Ask<DocumentSnapshot>.
template <class T, class Start>
Task<CloudResult<T>> Ask(Start start) {
    const Future<CloudResult<T>> answer;
    // The callback holds its own copy of the future, which shares its state with the one awaited
    // below; resolving the copy resumes this coroutine.
    start([answer](CloudResult<T> result) { answer.Resolve(std::move(result)); });
    co_return co_await answer;
}

// The parameters are taken by value because a coroutine's frame keeps its own copies across the
// wait, whereas a reference could outlive the caller's object.
Task<CloudOutcome> AskWrite(DocumentRef document, CloudFields fields, SetMode mode) {
    const Future<CloudOutcome> answer;
    Store().Set(document, std::move(fields), mode,
                [answer](CloudOutcome outcome) { answer.Resolve(std::move(outcome)); });
    co_return co_await answer;
}

/// A key that reads as a whole number, blanks and a sign allowed.
std::optional<int> LooseLevel(std::string_view key) {
    // " +7 " is trimmed to "+7" and reaches ParseNumber as "7". A minus sign is left for
    // ParseNumber to read.
    std::string_view trimmed = Trim(key);
    if (trimmed.starts_with('+'))
        trimmed.remove_prefix(1);
    return ParseNumber<int>(trimmed);
}

} // namespace

// Log calls in this class combine this with value_or(""), so without a user the text shows a blank
// id and the warning here comes before it.
std::optional<std::string> FirestoreMissionDatabaseManager::GetCurrentUserId() const {
    if (!FirebaseBootstrap::IsAuthenticated()) {
        Log::Warning("Firebase not ready or user not authenticated. Mission data operations will fail.");
        return std::nullopt;
    }
    return FirebaseBootstrap::CurrentUser()->uid;
}

std::optional<DocumentRef> FirestoreMissionDatabaseManager::GetUserDocument() const {
    // A missing user becomes the empty id, which the overload below answers with nothing.
    return GetUserDocument(GetCurrentUserId().value_or(""));
}

std::optional<DocumentRef> FirestoreMissionDatabaseManager::GetUserDocument(std::string_view userId) {
    if (userId.empty())
        return std::nullopt;
    return CollectionRef(USERS_COLLECTION_NAME).Document(userId);
}

Task<bool> FirestoreMissionDatabaseManager::SaveMissionStarsUsingFB2(std::string campaignId, int missionId, int stars) {
    // Named first: g++ 12 would destroy a temporary of the co_await expression twice.
    Task<bool> save = SaveMissionStarDataUsingFB2({std::move(campaignId), missionId, stars});
    co_return co_await save;
}

Task<bool> FirestoreMissionDatabaseManager::SaveMissionStarDataUsingFB2(FirestoreMissionStarData missionData) {
    const std::optional<DocumentRef> user = UserDocumentOrReport(
        "Cannot save mission stars: Firebase not ready or user not authenticated", "Cannot save mission stars");
    if (!user)
        co_return false;
    // The map holds this mission's key alone. Together with SetMode::Merge that leaves the stars
    // of the campaign's other missions as stored; a replacing write would drop them.
    const FirestoreCampaignMissionData change{
        .CampaignId = missionData.CampaignId,
        .MissionStars = std::map<std::string, int>{
            {FirestoreCampaignMissionData::MissionKey(missionData.MissionId), missionData.Stars}}};
    Task<CloudOutcome> write = AskWrite(user->Collection(MISSIONS_COLLECTION_NAME).Document(missionData.CampaignId),
                                        change.ToFields(), SetMode::Merge);
    const CloudOutcome written = co_await write;
    // The write's failure ends here as false, after the player has seen the error, so callers need
    // not show it again.
    if (!written.Ok()) {
        LogAndNotifyError(fmt::format("Error saving mission star data: {}", written.error));
        co_return false;
    }
    const std::string text =
        fmt::format("Successfully saved mission stars for user: {}, campaign: {}, mission: {}, stars: {}", user->Id(),
                    missionData.CampaignId, missionData.MissionId, missionData.Stars);
    Log::Info("{}", text);
    NotifyPlayer(text);
    co_return true;
}

// Three outcomes: the stored record, an empty record when the document doesn't exist, and an empty
// optional when nobody is signed in or the read failed. Callers that write must treat the last one
// as unknown, not as 0 stars.
Task<std::optional<FirestoreCampaignMissionData>>
FirestoreMissionDatabaseManager::ReadCampaign(std::string campaignId) {
    const std::optional<DocumentRef> user =
        UserDocumentOrReport("Cannot retrieve campaign mission data: Firebase not ready or user not authenticated",
                             "Cannot retrieve campaign mission data");
    if (!user)
        co_return std::nullopt;
    const DocumentRef document = user->Collection(MISSIONS_COLLECTION_NAME).Document(campaignId);
    // The lambda copies the document reference, and the generic parameter takes whatever callback
    // type Ask builds.
    Task<CloudResult<DocumentSnapshot>> ask =
        Ask<DocumentSnapshot>([document](auto done) { Store().Get(document, std::move(done)); });
    const CloudResult<DocumentSnapshot> read = co_await ask;
    if (!read.Ok()) {
        LogAndNotifyError(fmt::format("Error retrieving campaign mission data: {}", read.error));
        co_return std::nullopt;
    }
    // Ok() was checked above, so the value can be dereferenced; a successful read may still find
    // no document.
    if (read.value->exists)
        co_return FirestoreCampaignMissionData::From(read.value->fields);
    const std::string text = fmt::format("No mission data found for user: {}, campaign: {}", user->Id(), campaignId);
    Log::Warning("{}", text);
    NotifyPlayer(text);
    // A campaign not yet played is no failure: the empty record lets UpdateMissionStarsAsync count
    // 0 stars and store the first result.
    co_return EmptyRecord(std::move(campaignId));
}

Task<FirestoreCampaignMissionData>
FirestoreMissionDatabaseManager::GetCampaignMissionDataUsingFB2(std::string campaignId) {
    // ReadCampaign gets a copy of the id, because the fallback below still needs it.
    Task<std::optional<FirestoreCampaignMissionData>> read = ReadCampaign(campaignId);
    std::optional<FirestoreCampaignMissionData> record = co_await read;
    co_return record ? std::move(*record) : EmptyRecord(std::move(campaignId));
}

Task<std::vector<FirestoreCampaignMissionData>> FirestoreMissionDatabaseManager::GetAllCampaignMissionDataUsingFB2() {
    const std::optional<DocumentRef> user =
        UserDocumentOrReport("Cannot retrieve campaign mission data: Firebase not ready or user not authenticated",
                             "Cannot retrieve campaign mission data");
    if (!user)
        co_return {};
    const CollectionRef missions = user->Collection(MISSIONS_COLLECTION_NAME);
    Task<CloudResult<std::vector<DocumentSnapshot>>> ask =
        Ask<std::vector<DocumentSnapshot>>([missions](auto done) { Store().List(missions, std::move(done)); });
    const CloudResult<std::vector<DocumentSnapshot>> listed = co_await ask;
    // A failed listing and a player without missions both give an empty vector; the logged and
    // shown error is what tells them apart.
    if (!listed.Ok()) {
        LogAndNotifyError(fmt::format("Error retrieving all campaign mission data: {}", listed.error));
        co_return {};
    }
    std::vector<FirestoreCampaignMissionData> records;
    for (const DocumentSnapshot& document : *listed.value)
        records.push_back(FirestoreCampaignMissionData::From(document.fields));
    co_return records;
}

Task<int> FirestoreMissionDatabaseManager::GetMissionStars(std::string campaignId, int missionId) {
    Task<FirestoreCampaignMissionData> read = GetCampaignMissionDataUsingFB2(campaignId);
    const FirestoreCampaignMissionData data = co_await read;
    const std::string key = FirestoreCampaignMissionData::MissionKey(missionId);
    // The map itself is optional, so its presence is tested before the lookup. No map, no key and
    // a failed read all end in the same 0 below.
    if (data.MissionStars && data.MissionStars->contains(key))
        co_return data.MissionStars->at(key);
    Log::Warning("No star data found for user: {}, campaign: {}, mission: {}", GetCurrentUserId().value_or(""),
                 campaignId, missionId);
    co_return 0;
}

Task<int> FirestoreMissionDatabaseManager::GetMissionCompletionCount(std::string campaignId, int missionId) {
    Task<int> stars = GetMissionStars(std::move(campaignId), missionId);
    co_return co_await stars;
}

Task<int> FirestoreMissionDatabaseManager::UpdateMissionStarsAsync(std::string campaignId, int missionId, int stars) {
    // Unlike GetMissionStars, a failed read must not pass for 0 stars: writing then could lower the best.
    Task<std::optional<FirestoreCampaignMissionData>> read = ReadCampaign(campaignId);
    const std::optional<FirestoreCampaignMissionData> data = co_await read;
    if (!data) {
        Log::Error("Error updating mission stars: the stored stars could not be read");
        co_return 0;
    }
    const std::string key = FirestoreCampaignMissionData::MissionKey(missionId);
    // A mission without an entry counts as 0, so its first stars are all gain.
    const int previous = data->MissionStars && data->MissionStars->contains(key) ? data->MissionStars->at(key) : 0;
    // With 1 star stored, a result of 3 gives a gain of 2 and is written. With 3 stored, a result
    // of 2 gives -1: nothing is written and the caller receives that -1, so a return value below 1
    // means no new stars.
    const int gain = stars - previous;
    if (gain < 1) {
        Log::Info("Mission stars not updated - current stars ({}) are higher than new stars ({})", previous, stars);
        co_return gain;
    }
    Task<bool> save = SaveMissionStarsUsingFB2(campaignId, missionId, stars);
    // The gain is returned only after the write succeeded; a caller that credits it would
    // otherwise pay for stars that were not stored.
    if (!co_await save) {
        Log::Error("Error updating mission stars: the new stars could not be saved");
        co_return 0;
    }
    Log::Info("Updated mission stars for user: {}, campaign: {}, mission: {} from {} to {} (+{} new stars)",
              GetCurrentUserId().value_or(""), campaignId, missionId, previous, stars, gain);
    co_return gain;
}

Task<int> FirestoreMissionDatabaseManager::GetHighestLevelCompleted(std::string campaignId) {
    Task<FirestoreCampaignMissionData> read = GetCampaignMissionDataUsingFB2(campaignId);
    const FirestoreCampaignMissionData data = co_await read;
    int highest = 0;
    // The map is ordered by text, where "10" comes before "2", so the last entry need not be the
    // highest level and all of them are compared. With {"1": 3, "2": 1, "3": 0} the answer is 2:
    // level 3 has no stars. Keys that are not whole numbers are passed over.
    for (const auto& [key, stars] : data.MissionStars.value_or(std::map<std::string, int>{}))
        if (const std::optional<int> level = LooseLevel(key); level && stars > 0)
            highest = std::max(highest, *level);
    Log::Info("Highest level completed for user: {}, campaign {}: {}", GetCurrentUserId().value_or(""), campaignId,
              highest);
    co_return highest;
}

Task<int> FirestoreMissionDatabaseManager::GetNextUnlockedLevel(std::string campaignId) {
    Task<int> highest = GetHighestLevelCompleted(campaignId);
    // co_await binds tighter than +, so the awaited number is raised by one. Without any stars the
    // highest is 0 and level 1 is next.
    const int next = co_await highest + 1;
    Log::Info("Next unlocked level for user: {}, campaign {}: {}", GetCurrentUserId().value_or(""), campaignId, next);
    co_return next;
}

Task<bool> FirestoreMissionDatabaseManager::IsLevelUnlocked(std::string campaignId, int level) {
    Task<int> highest = GetHighestLevelCompleted(campaignId);
    // With level 4 the highest completed, 5 is unlocked and 6 is not. A failed read counts as
    // highest 0, which leaves level 1 open.
    const bool unlocked = level <= co_await highest + 1;
    Log::Info("Level {} unlocked for user: {}, campaign {}: {}", level, GetCurrentUserId().value_or(""), campaignId,
              BoolText(unlocked));
    co_return unlocked;
}

} // namespace varnel
