#pragma once

#include "Engine/Cloud/DocumentStore.h"
#include "Engine/Scene/Component.h"

namespace varnel {

/// The boot sequence's side of the cloud: the user it signed in, under whom all progress is read and written, and
/// the best stars of the campaign missions. Every callback is called exactly once on the main thread; a null one is
/// allowed. So far the members that the progress needs.
class FirebaseBootstrap2 : public Component {
public:
    static constexpr std::string_view USERS_COLLECTION_NAME = "users";
    static constexpr std::string_view MISSIONS_COLLECTION_NAME = "missions";

    /// The signed-in user: set by each successful sign-in of the boot sequence, never cleared by a failure, and
    /// never replaced by another component's sign-in. Outlives the component.
    [[nodiscard]] static std::optional<CloudUser>& user() { return Service<Session>().user; }
    [[nodiscard]] static bool IsAuthenticated() { return user().has_value(); }
    /// users/{uid}; empty when nobody is signed in or the id is empty.
    [[nodiscard]] static std::optional<DocumentRef> GetUserDocument();

    /// Reads every campaign document of the user and writes their stars into MissionManagerSO, unlocking each
    /// mission up to and including the one after the highest with stars. Reports (success, text) before applying
    /// them, in the same frame. Entries that break the layout (an unknown campaign, a bad key, stars outside 0-3)
    /// are skipped with a warning.
    static void FetchAllCampaignMissionDataUsingFB2(std::function<void(bool, std::string)> callback);

    /// At the success of a campaign mission: in one transaction, keeps the better of the stored and the new stars
    /// and credits the gain to the stars balance. True when the transaction completed, gain or not; then the
    /// missions are unlocked as after a fetch. False when nobody is signed in or the transaction failed, and then
    /// nothing changed.
    static void SaveCampaignMissionData(std::string campaignId, int missionId, int stars,
                                        std::function<void(bool)> callback);

private:
    struct Session {
        std::optional<CloudUser> user;
    };

    VARNEL_CLASS(FirebaseBootstrap2, Component)
};

} // namespace varnel
