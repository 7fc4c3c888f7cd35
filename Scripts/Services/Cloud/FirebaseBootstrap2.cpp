/*
 * Signs the player in and loads their saved progress, with the loading screen following each step.
 * InitializeFirebaseSequence signs in through Google Play Games, or with a test account in the
 * editor; AfterSignIn then starts three loads, and the last one to answer decides the outcome.
 * Mission stars are saved in a transaction that also credits the stars currency. The mission reads
 * and writes take their path from user(), so a sign-in must have stored it first. The SignInState
 * service counts sequence sign-ins in flight, which IsSigningIn shows to FirebaseBootstrap's wait.
 */
#include "Scripts/Services/Cloud/FirebaseBootstrap2.h"

#include "Engine/Loop/Routines.h"
#include "Scripts/MissionSystem/Campaigns/MissionManagerSO.h"
#include "Scripts/Services/Cloud/CloudRecords.h"
#include "Scripts/Services/Cloud/GPGSBootstrap.h"
#include "Scripts/Services/Cloud/PlayerNotice.h"
#include "Scripts/Services/Currency/CurrencyManagerSO.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Scripts/UI/Loading/LoadingMenu_Initial.h"

namespace varnel {
namespace {

// Upper bound for a mission's stars, checked when loading saved ones and when saving new ones.
constexpr int kMostStars = 3;
// Names the currency in both the transaction's credit and the cache update after it; the two must
// agree, or the cache drifts from the cloud.
constexpr std::string_view kStarsCurrency = "stars";
constexpr float kFinalizingSeconds = 0.5f;
constexpr std::string_view kSequenceSucceeded = "Firebase initialization sequence completed successfully!";

/// The texts of one kind of sign-in.
struct SignInTexts {
    std::string_view successPrefix;
    std::string_view result;
    std::string_view cancelled;
    std::string_view errorPrefix;
    // When false, the success line stays out of the log; the player's notice is still sent.
    bool logsSuccess = true;
};

constexpr SignInTexts kEmailSignIn{"User signed in successfully: ", "SignInWithEmailAndPasswordAsync successful",
                                   "SignInWithEmailAndPasswordAsync was canceled.",
                                   "SignInWithEmailAndPasswordAsync encountered an error: "};
constexpr SignInTexts kCodeSignIn{"User signed in successfully: ", "Firebase sign-in with GPGS successful",
                                  "SignInAndRetrieveDataWithCredentialAsync was canceled",
                                  "SignInAndRetrieveDataWithCredentialAsync encountered an error: ", false};
constexpr SignInTexts kGuestSignIn{"User signed in successfully: ", "Anonymous sign-in successful",
                                   "SignInAnonymouslyAsync was canceled.",
                                   "SignInAnonymouslyAsync encountered an error: "};
constexpr SignInTexts kAccountCreation{
    "User signed up successfully: ", "CreateUserWithEmailAndPasswordAsync successful",
    "CreateUserWithEmailAndPasswordAsync was canceled.", "CreateUserWithEmailAndPasswordAsync encountered an error: "};
constexpr std::string_view kNoTestAccount =
    "the editor has no test account (VARNEL_TEST_EMAIL and VARNEL_TEST_PASSWORD, or test-account.json)";

/// The callback for a client sign-in: logs, notifies, keeps the user and reports as the texts say.
std::function<void(CloudResult<CloudUser>)> SignInAnswer(const SignInTexts& texts, ServiceCallback callback) {
    // The texts are copied into the closure, and their views point at string literals, so the
    // answer may come long after the caller has returned.
    return [texts, callback = std::move(callback)](CloudResult<CloudUser> result) {
        if (!result.Ok()) {
            const std::string text = result.status == CloudStatus::Cancelled
                                         ? std::string(texts.cancelled)
                                         : std::string(texts.errorPrefix) + result.error;
            Log::Error("{}", text);
            NotifyPlayer(text);
            return Report(callback, false, text);
        }
        const std::string text =
            fmt::format("{}{} ({})", texts.successPrefix, result.value->displayName, result.value->uid);
        if (texts.logsSuccess)
            Log::Info("{}", text);
        NotifyPlayer(text);
        // Stored before the report, because the callback may start loads at once and
        // GetUserDocument builds their path from user().
        FirebaseBootstrap2::user() = result.value;
        Report(callback, true, std::string(texts.result));
    };
}

/// What the three loads of one run share.
struct ParallelLoad {
    // Must equal the number of loads LoadUserDataInParallel starts with its handler: a larger
    // number would never be reached, a smaller one would end the sequence early.
    static constexpr int totalSteps = 3;
    // Counts failed loads too, since each answer ends one step.
    int completedSteps = 0;
    bool hasError = false;
    // Holds the latest failure; an earlier one is overwritten here but stays in the log.
    std::string errorMessage;
};

void ReportFailure(const std::string& text, const ServiceCallback& callback) {
    Log::Error("{}", text);
    NotifyPlayer(text);
    Report(callback, false, text);
}

/// Writes one campaign document's stars into the campaign; what breaks the layout is skipped.
void ApplyCampaign(const DocumentSnapshot& document) {
    const FirestoreCampaignMissionData record = FirestoreCampaignMissionData::From(document.fields);
    if (!record.MissionStars) {
        Log::Warning("No mission star data found for campaign {}", record.CampaignId);
        return;
    }
    // Looked up by the document's id, not by the stored CampaignId; SaveCampaignMissionData names
    // the document with the same id.
    const MissionCampaignData* campaign = MissionManagerSO::Instance().Missions.Find(document.Id());
    if (!campaign) {
        Log::Warning("[Firestore] No campaign {} to take its saved stars", document.Id());
        return;
    }
    int highest = -1;
    for (const auto& [key, stars] : *record.MissionStars) {
        const std::optional<int> index = FirestoreCampaignMissionData::ParseMissionKey(key);
        // The index comes from stored text, so it is checked before it reaches the vector. In a
        // campaign of 5 missions, index 5 is skipped, as are 4 stars for mission 2; the other
        // entries still load.
        if (!index || *index >= std::ssize(campaign->Missions) || stars < 0 || stars > kMostStars) {
            Log::Warning("[Firestore] Skipping saved stars {} of mission \"{}\" in campaign {}", stars, key,
                         document.Id());
            continue;
        }
        campaign->Missions[static_cast<std::size_t>(*index)]->Stars = stars;
        // Kept as a maximum, so the order of the entries does not matter: with stars for 0, 3 and
        // 1, UnlockAfter gets 3. It stays -1 when no entry was usable.
        highest = std::max(highest, *index);
    }
    if (highest >= 0)
        campaign->UnlockAfter(highest);
}

void ReportFetch(const CloudResult<std::vector<DocumentSnapshot>>& result, const std::string& uid,
                 const ServiceCallback& callback) {
    NotifyPlayerLater(fmt::format("Snapshot task completed with Status: {}", StatusName(result.status)));
    if (result.status == CloudStatus::Cancelled) {
        Log::Warning("[Firestore] Snapshot canceled");
        NotifyPlayerLater("Snapshot canceled");
        return Report(callback, false, "[Firestore] Snapshot canceled");
    }
    if (!result.Ok()) {
        const std::string text = fmt::format("[Firestore] Snapshot error: {}", result.error);
        Log::Error("{}", text);
        NotifyPlayerLater("Error: " + result.error);
        return Report(callback, false, text);
    }
    const std::string text = fmt::format("[Firestore] Retrieved {} missions for {}", result.value->size(), uid);
    Log::Info("{}", text);
    NotifyPlayerLater(fmt::format("Retrieved {} missions for user: {}", result.value->size(), uid));
    Report(callback, true, text);
    for (const DocumentSnapshot& document : *result.value)
        ApplyCampaign(document);
}

/// What the save's transaction found and did.
struct SaveOutcome {
    // Stars newly won, which is also the amount credited; 0 when nothing was written.
    int gain = 0;
    // The higher of the stored and the new stars.
    int best = 0;
};

// Raises a mission's stored stars, never lowers them. With 1 stored and 3 new, it writes 3 and
// credits 2; with 3 stored and 2 new, it writes nothing and returns gain 0, best 3. Mission stars
// and currency change in one transaction, so neither is committed without the other. The cached
// currency is left to ReportSave, which runs once the result is known.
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

// Checks the upper bound of missionId, which SaveCampaignMissionData tests only against zero. An
// unknown campaign is passed over without a message.
void UnlockAfterSave(const std::string& campaignId, int missionId) {
    const MissionCampaignData* campaign = MissionManagerSO::Instance().Missions.Find(campaignId);
    if (campaign && missionId < std::ssize(campaign->Missions))
        campaign->UnlockAfter(missionId);
}

// The callback hears false for a failed transaction or an exception while the result is announced,
// and true otherwise, also when the stars were no improvement.
void ReportSave(const CloudResult<SaveOutcome>& result, const std::string& uid, const std::string& campaignId,
                int missionId, int stars, const std::function<void(bool)>& callback) {
    const auto fail = [&](const std::string& text) {
        Log::Error("{}", text);
        NotifyPlayer(text);
        Report(callback, false);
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
        // The best value decides, not the gain: replaying with 1 star where 2 are stored gains 0
        // but still unlocks. Best is 0 when the mission has no star, stored or new, and then
        // nothing opens.
        if (outcome.best > 0)
            UnlockAfterSave(campaignId, missionId);
    } catch (const std::exception& error) {
        fail(fmt::format("Error in mission completion callback: {}", error.what()));
        return;
    }
    Report(callback, true);
    // The gain is in the cloud already; only the cache follows it here.
    if (outcome.gain > 0)
        CurrencyManagerSO::Instance().ApplyCommittedIncrement(outcome.gain, kStarsCurrency);
}

} // namespace

VARNEL_REGISTER(FirebaseBootstrap2)

bool FirebaseBootstrap2::IsSigningIn() {
    // isAwaitingStart covers the time from Awake until the sequence begins, when the count is
    // still 0; the count covers the sign-in itself, up to AfterSignIn.
    const SignInState& state = Service<SignInState>();
    return state.isAwaitingStart || state.signInsInFlight > 0;
}

void FirebaseBootstrap2::Awake() {
    if (_initFirebaseOnAwake)
        InitializeFirebase();
    // Or-assigned, so a component without the option does not clear a wait that another has
    // announced.
    Service<SignInState>().isAwaitingStart |= _initFirebaseSequenceOnAwake;
}

void FirebaseBootstrap2::Start() {
    // self is a parameter, not a capture: the coroutine frame keeps parameters, while the lambda
    // object and its captures may be gone after the first wait. The handle shows whether the
    // component was destroyed meanwhile.
    StartRoutine([](Handle<FirebaseBootstrap2> self) -> Routine {
        co_await NextFrame();
        // Cleared just before the sequence raises signInsInFlight, with no suspension between the
        // two, so a coroutine polling IsSigningIn sees no gap.
        Service<SignInState>().isAwaitingStart = false;
        if (self && self->_initFirebaseSequenceOnAwake)
            self->InitializeFirebaseSequence(nullptr, true);
    }(this));
}

void FirebaseBootstrap2::OnDestroy() {
    // A component destroyed before its sequence began could otherwise leave IsSigningIn true.
    if (_initFirebaseSequenceOnAwake)
        Service<SignInState>().isAwaitingStart = false;
    if (std::exchange(Service<SignInState>().hasTakenClient, false))
        Auth().OnStateChanged.Unsubscribe(this);
}

void FirebaseBootstrap2::InitializeFirebase() {
    Service<SignInState>().hasTakenClient = true;
}

void FirebaseBootstrap2::InitializeFirebaseSequence(const ServiceCallback& callback, bool showLoadingScreen) {
    // The progress every player starts with (the web dash, owned and in the first slot; no stars) stands from the
    // start: when the sign-in fails, "Continue" plays on with it, and nothing else would load it.
    (void)SkillManagerSO::Instance();
    (void)CurrencyManagerSO::Instance();
    // The retry passes false because the screen is already up with its handlers bound. The
    // callback may run more than once: a failed run reports false, and a retry from the same
    // screen reports again.
    if (showLoadingScreen)
        LoadingMenu_Initial::ShowLoading(
            [callback] {
                Log::Info("Firebase initialization cancelled by user");
                Report(callback, false, "Initialization cancelled by user");
            },
            [self = Handle<FirebaseBootstrap2>(this), callback] {
                Log::Info("Retrying Firebase initialization...");
                if (self)
                    self->InitializeFirebaseSequence(callback, false);
            });
    InitializeFirebase();
    // Raised before any sign-in call, since SignInWithEmail answers at once when there is no test
    // account. The paths below lead to one AfterSignIn per run, which lowers it again.
    ++Service<SignInState>().signInsInFlight;
    if (World::Options().isEditor) {
        Log::Info("Signing in with the editor's test account");
        LoadingMenu_Initial::UpdateStep(0, "SignInWithEmailAndPasswordAsync (Editor Mode)...");
        SignInWithEmail([self = Handle<FirebaseBootstrap2>(this), callback](bool success, const std::string& message) {
            AfterSignIn(self, success, message, "SignInWithEmailAndPasswordAsync failed in editor: ", callback);
        });
        return;
    }
    LoadingMenu_Initial::UpdateStep(0, "Initializing Google Play Games...");
    GPGSBootstrap::Instance().InitializeGPGS(
        [self = Handle<FirebaseBootstrap2>(this), callback](bool success, const std::string& message) {
            // AfterSignIn is called either here, when the first stage fails or the component is
            // gone, or in the inner answer, but not in both, so the count falls once per run.
            if (!self || !success)
                return AfterSignIn(self, false, message, "GPGS initialization failed: ", callback);
            LoadingMenu_Initial::UpdateStep(1, "Signing in to Firebase...");
            self->SignInGPGS([self, callback](bool signedIn, const std::string& text) {
                AfterSignIn(self, signedIn, text, "Firebase sign-in failed: ", callback);
            });
        });
}

void FirebaseBootstrap2::AfterSignIn(Handle<FirebaseBootstrap2> self, bool success, const std::string& message,
                                     std::string_view failurePrefix, const ServiceCallback& callback) {
    // Lowered first, on success as well as failure, or FirebaseBootstrap would keep waiting in
    // InitializeAuth. The loads that follow no longer count as signing in.
    --Service<SignInState>().signInsInFlight;
    if (success && self) {
        LoadingMenu_Initial::UpdateStep(2, "Loading user data...");
        return self->LoadUserDataInParallel(callback);
    }
    const std::string text = std::string(failurePrefix) + (self ? message : "the sign-in component is gone");
    Log::Error("{}", text);
    LoadingMenu_Initial::CompleteLoading(false, text);
    Report(callback, false, text);
}

void FirebaseBootstrap2::SignInWithEmail(ServiceCallback callback) {
    const std::optional<TestAccount> account = TestAccount::Find();
    // Sent through the same answer as a real failure, so a missing account is logged, shown and
    // reported like one.
    if (!account)
        return SignInAnswer(kEmailSignIn, std::move(callback))(CloudOutcome::Failure(std::string(kNoTestAccount)));
    Auth().SignInWithEmail(account->email, account->password, SignInAnswer(kEmailSignIn, std::move(callback)));
}

void FirebaseBootstrap2::SignInGPGS(ServiceCallback callback) {
    NotifyPlayer("Trying to sign in to GPGS");
    const Handle<GPGSBootstrap> services = GPGSBootstrap::Existing();
    // The null test must come first, as the second test reads through the handle. An empty refusal
    // means that both conditions are met.
    const std::string_view refusal = !services ? "GPGSBootstrap instance is null. Initialize GPGS first."
                                     : services->AuthCode.empty()
                                         ? "GPGS AuthCode is null or empty. Authenticate with GPGS first."
                                         : "";
    if (!refusal.empty()) {
        Log::Error("{}", refusal);
        NotifyPlayer(refusal);
        return Report(callback, false, std::string(refusal));
    }
    Auth().SignInWithServerCode(services->AuthCode, SignInAnswer(kCodeSignIn, std::move(callback)));
}

void FirebaseBootstrap2::SignInAnonymously(ServiceCallback callback) {
    Auth().SignInAnonymously(SignInAnswer(kGuestSignIn, std::move(callback)));
}

void FirebaseBootstrap2::AddTestEmailToFirebase(ServiceCallback callback) {
    const std::optional<TestAccount> account = TestAccount::Find();
    if (!account)
        return SignInAnswer(kAccountCreation, std::move(callback))(CloudOutcome::Failure(std::string(kNoTestAccount)));
    Auth().CreateUserWithEmail(account->email, account->password, SignInAnswer(kAccountCreation, std::move(callback)));
}

// Starts the three loads without waiting between them; the screen's steps 3 to 5 mark their start,
// not their end. A failed load does not stop the others, and the outcome is decided when the third
// answers.
void FirebaseBootstrap2::LoadUserDataInParallel(const ServiceCallback& callback) {
    const auto run = std::make_shared<ParallelLoad>();
    const auto complete = [self = Handle<FirebaseBootstrap2>(this), run, callback] {
        // The first two answers return here; the third goes on, whichever load it came from.
        if (++run->completedSteps < ParallelLoad::totalSteps)
            return;
        if (run->hasError) {
            LoadingMenu_Initial::CompleteLoading(false, run->errorMessage);
            return Report(callback, false, run->errorMessage);
        }
        LoadingMenu_Initial::UpdateStep(6, "Finalizing setup...");
        // On real time: the main menu beneath may hold the game paused.
        const auto finish = [callback] {
            Log::Info("{}", kSequenceSucceeded);
            LoadingMenu_Initial::CompleteLoading(true, std::string(kSequenceSucceeded));
            Report(callback, true, std::string(kSequenceSucceeded));
        };
        // If the component is gone, Completions() owns the closing wait, so the screen is still
        // told to finish and the callback still gets its report.
        const Object& owner = self ? static_cast<const Object&>(*self) : Completions();
        varnel::StartTask(owner, [](auto done) -> Task<> {
            co_await RealSeconds(kFinalizingSeconds);
            done();
        }(finish));
    };
    const auto handler = [run, complete](std::string_view succeeded, std::string_view failed) {
        // complete() runs on success and failure alike, because a step left uncounted would keep
        // the sequence from ending.
        return [run, complete, succeeded, failed](bool success, const std::string& message) {
            if (success) {
                Log::Info("{}{}", succeeded, message);
            } else {
                run->hasError = true;
                run->errorMessage = std::string(failed) + message;
                Log::Error("{}", run->errorMessage);
            }
            complete();
        };
    };
    LoadingMenu_Initial::UpdateStep(3, "Loading currencies...");
    LoadCurrencies(handler("Currency loading successful: ", "Currency loading failed: "));
    LoadingMenu_Initial::UpdateStep(4, "Loading skills...");
    LoadSkills(handler("Skills loading successful: ", "Skills loading failed: "));
    LoadingMenu_Initial::UpdateStep(5, "Loading missions...");
    FetchAllCampaignMissionDataUsingFB2(handler("Missions loading successful: ", "Missions loading failed: "));
}

void FirebaseBootstrap2::LoadCurrencies(ServiceCallback callback) {
    CurrencyManagerSO::Instance().LoadStarsCurrencyFromFirestore(std::move(callback));
}

void FirebaseBootstrap2::LoadSkills(ServiceCallback callback) {
    SkillManagerSO::Instance().LoadSkillsFromFirestoreAndGetActiveFromPreferences(std::move(callback));
}

void FirebaseBootstrap2::LoadMissions(ServiceCallback callback) {
    FetchAllCampaignMissionDataUsingFB2(std::move(callback));
}

void FirebaseBootstrap2::TestFirebaseInitializationSequence() {
    InitializeFirebaseSequence(
        [](bool success, const std::string& message) {
            if (success)
                Log::Info("✅ Firebase initialization completed successfully: {}", message);
            else
                Log::Error("❌ Firebase initialization failed: {}", message);
        },
        true);
}

void FirebaseBootstrap2::AuthStateChanged() {
    NotifyPlayer("Auth state changed");
    const std::optional<CloudUser> current = Auth().CurrentUser();
    if (current == user())
        return;
    const bool signedIn = current.has_value();
    if (!signedIn && user())
        Log::Info("Signed out {}", user()->uid);
    // Replaced after the sign-out line has read the old user and before the loads below, since the
    // mission fetch builds its path from the new one.
    user() = current;
    if (!signedIn)
        return;
    Log::Info("Signed in {}", current->uid);
    NotifyPlayer(fmt::format("Signed in {} ({}), {}, {}", current->displayName, current->uid, current->email,
                             current->photoUrl));
    if (_loadMissionsOnAuthChange)
        FetchAllCampaignMissionDataUsingFB2(nullptr);
    if (_loadSkillsOnAuthChange)
        LoadSkills(nullptr);
    if (_loadCurrencyOnAuthChange)
        LoadCurrencies(nullptr);
}

// Empty without a user or with an empty uid, which could not name a document. FirebaseBootstrap
// keeps its user record in the same collection, also under the uid.
std::optional<DocumentRef> FirebaseBootstrap2::GetUserDocument() {
    if (!user() || user()->uid.empty())
        return std::nullopt;
    return CollectionRef(USERS_COLLECTION_NAME).Document(user()->uid);
}

void FirebaseBootstrap2::FetchAllCampaignMissionDataUsingFB2(ServiceCallback callback) {
    NotifyPlayer("Fetching campaign mission data...");
    if (!IsAuthenticated())
        return ReportFailure("Cannot retrieve campaign mission data: Firebase not ready or user not authenticated",
                             callback);
    const std::optional<DocumentRef> userDocument = GetUserDocument();
    if (!userDocument)
        return ReportFailure("Cannot retrieve campaign mission data", callback);
    // The uid is copied now, as user() may have changed by the time the list arrives.
    Store().List(userDocument->Collection(MISSIONS_COLLECTION_NAME),
                 [uid = user()->uid, callback = std::move(callback)](
                     const CloudResult<std::vector<DocumentSnapshot>>& result) { ReportFetch(result, uid, callback); });
}

void FirebaseBootstrap2::SaveCampaignMissionData(const std::string& campaignId, int missionId, int stars,
                                                 std::function<void(bool)> callback) {
    // Takes the callback by reference, so it may be used only before the callback is moved into
    // the transaction's answer below.
    const auto refuse = [&](std::string_view text) {
        Log::Error("{}", text);
        NotifyPlayer(text);
        Report(callback, false);
    };
    if (!IsAuthenticated())
        return refuse("Cannot save mission completion: Firebase not ready or user not authenticated");
    const std::optional<DocumentRef> userDocument = GetUserDocument();
    if (!userDocument)
        return refuse("Cannot save mission completion: Unable to get user document");
    // Just the lower bound of missionId is tested here; UnlockAfterSave checks the upper one. 3
    // stars pass, while 4 or -1 are refused before a transaction starts.
    if (missionId < 0 || stars < 0 || stars > kMostStars)
        return refuse(fmt::format("Cannot save mission completion: mission {} with {} stars", missionId, stars));

    const DocumentRef campaign = userDocument->Collection(MISSIONS_COLLECTION_NAME).Document(campaignId);
    // Both closures hold copies, since they may run after this call has returned. The first does
    // the cloud work, and the second gets its result and updates the game.
    Store().RunTransaction<SaveOutcome>(
        [user = *userDocument, campaign, campaignId, missionId, stars](CloudTransaction& transaction) {
            return KeepBestStars(transaction, user, campaign, campaignId, missionId, stars);
        },
        [uid = user()->uid, campaignId, missionId, stars,
         callback = std::move(callback)](const CloudResult<SaveOutcome>& result) {
            ReportSave(result, uid, campaignId, missionId, stars, callback);
        });
}

} // namespace varnel
