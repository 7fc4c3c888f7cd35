#pragma once

#include "Engine/Cloud/Documents/DocumentStore.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Services/Cloud/ServiceCallback.h"

namespace varnel {

/// The boot sequence: on its first frame (when `_initFirebaseSequenceOnAwake`) it opens the first loading screen,
/// signs the player in (the device's game services; the test account of test-account.json in the editor), loads
/// the stars, the bought skills and the mission stars side by side, and after a short pause tells the loading screen
/// that loading has finished, or has failed (which offers "Continue" and "Retry"). It keeps the signed-in user, under
/// whom all progress is read and written. Every callback is called exactly once on the main thread; a null one is
/// allowed. It reports only through the loading screen's static entry points and notifications.
class FirebaseBootstrap2 : public Component {
public:
    static constexpr std::string_view USERS_COLLECTION_NAME = "users";
    static constexpr std::string_view MISSIONS_COLLECTION_NAME = "missions";

    /// The signed-in user: set by each successful sign-in of the boot sequence, never cleared by a failure, and
    /// never replaced by another component's sign-in. Outlives the component.
    [[nodiscard]] static std::optional<CloudUser>& user() { return Service<SignInState>().user; }
    [[nodiscard]] static bool IsAuthenticated() { return user().has_value(); }
    /// users/{uid}; empty when nobody is signed in or the id is empty.
    [[nodiscard]] static std::optional<DocumentRef> GetUserDocument();
    /// While a boot sequence is about to sign in or signing in: another sign-in now would race it.
    [[nodiscard]] static bool IsSigningIn();

    /// The sequence; run again by the loading screen's "Retry", without opening the screen again. It first takes the
    /// skill and stars managers, so that their defaults stand when the sign-in or a load fails.
    void InitializeFirebaseSequence(const ServiceCallback& callback, bool showLoadingScreen);
    void InitializeFirebase();
    void SignInWithEmail(ServiceCallback callback);
    /// With the server code that GPGSBootstrap holds.
    void SignInGPGS(ServiceCallback callback);
    void SignInAnonymously(ServiceCallback callback);
    /// Creates the editor's test account and signs in as it.
    void AddTestEmailToFirebase(ServiceCallback callback);
    /// The three loads side by side, then the end of the sequence, exactly once per run.
    void LoadUserDataInParallel(const ServiceCallback& callback);
    void LoadCurrencies(ServiceCallback callback);
    void LoadSkills(ServiceCallback callback);
    void LoadMissions(ServiceCallback callback);
    /// Runs the sequence with the loading screen and logs how it ended.
    void TestFirebaseInitializationSequence();
    /// Follows the client's user when it changes, loading what the flags ask for.
    void AuthStateChanged();

    /// Reads every campaign document of the user and writes their stars into MissionManagerSO, unlocking each
    /// mission up to and including the one after the highest with stars. Reports (success, text) before applying
    /// them, in the same frame. Entries that break the layout (an unknown campaign, a bad key, stars outside 0-3)
    /// are skipped with a warning.
    static void FetchAllCampaignMissionDataUsingFB2(ServiceCallback callback);

    /// At the success of a campaign mission: in one transaction, keeps the better of the stored and the new stars
    /// and credits the gain to the stars balance. True when the transaction completed, gain or not; then the
    /// missions are unlocked as after a fetch. False when nobody is signed in or the transaction failed, and then
    /// nothing changed.
    static void SaveCampaignMissionData(const std::string& campaignId, int missionId, int stars,
                                        std::function<void(bool)> callback);

private:
    /// What every copy shares within one world: the signed-in user and the sign-ins under way.
    struct SignInState {
        std::optional<CloudUser> user;
        bool hasTakenClient = false;
        /// A sequence will start on its first frame.
        bool isAwaitingStart = false;
        int signInsInFlight = 0;
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Ends a run's sign-in: on to the loads, or the failure report.
    static void AfterSignIn(Handle<FirebaseBootstrap2> self, bool success, const std::string& message,
                            std::string_view failurePrefix, const ServiceCallback& callback);

    bool _initFirebaseOnAwake = false;
    bool _loadMissionsOnAuthChange = false;
    bool _loadSkillsOnAuthChange = false;
    bool _loadCurrencyOnAuthChange = false;
    bool _initFirebaseSequenceOnAwake = false;

    VARNEL_CLASS(FirebaseBootstrap2, Component, _initFirebaseOnAwake, _loadMissionsOnAuthChange,
                 _loadSkillsOnAuthChange, _loadCurrencyOnAuthChange, _initFirebaseSequenceOnAwake)
};

} // namespace varnel
