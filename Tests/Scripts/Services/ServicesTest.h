/*
 * Fixture for the service tests, with helpers to reach missions, read the stored stars and run a
 * coroutine task to its end. The constructor loads the assets, signs a guest in and hands that
 * user to FirebaseBootstrap2, so a test body starts with a user in place.
 */
#pragma once

#include "Engine/Loop/Routines.h"
#include "Scripts/MissionSystem/Campaigns/MissionManagerSO.h"
#include "Scripts/Services/Cloud/FirebaseBootstrap2.h"
#include "Scripts/Services/Currency/CurrencyManagerSO.h"
#include "Tests/Engine/Cloud/CloudTest.h"

namespace varnel {

/// A world with a campaign of five missions, the stars currency and a guest signed in by the boot sequence.
class ServicesTest : public CloudTest {
protected:
    static constexpr std::string_view kAssets = R"([
        {"$type": "MissionManagerSO", "$name": "Campaigns", "Missions": {
            "Act1": {"CampaignName": "Act 1", "Missions": [
                {"$type": "MissionSequence", "$name": "M0"}, {"$type": "MissionSequence", "$name": "M1"},
                {"$type": "MissionSequence", "$name": "M2"}, {"$type": "MissionSequence", "$name": "M3"},
                {"$type": "MissionSequence", "$name": "M4"}]},
            "Short": {"CampaignName": "Short", "Missions": [
                {"$type": "MissionSequence", "$name": "S0"}, {"$type": "MissionSequence", "$name": "S1"},
                {"$type": "MissionSequence", "$name": "S2"}]}}},
        {"$type": "IntVariable", "$name": "PlayerStars"},
        {"$type": "CurrencyManagerSO", "$name": "Currency", "playerStars": "PlayerStars"},
        {"$type": "FirestoreManagerSO", "$name": "CloudSkills"}
    ])";

    ServicesTest() {
        // The order matters: the sign-in runs in the restarted world, and the current user is read
        // only once the guest is signed in.
        Restart(kAssets);
        SignInGuest();
        FirebaseBootstrap2::user() = Auth().CurrentUser();
    }

    [[nodiscard]] static MissionSequence& Mission(std::string_view campaign, int index) {
        // The campaign has to be "Act1" or "Short", because the lookup is dereferenced unchecked.
        // An index out of range throws.
        return *MissionManagerSO::Instance().Missions.Find(campaign)->Missions.at(static_cast<std::size_t>(index));
    }

    [[nodiscard]] static DocumentRef StarsDocument() { return UserDocument().Collection("currency").Document("stars"); }

    /// The stored balance, or empty without a document.
    std::optional<CloudValue> StoredStars() {
        // A document that exists must have an amount, since the field is dereferenced; only a
        // missing document gives empty.
        const DocumentSnapshot stars = Read(StarsDocument());
        return stars.exists ? std::optional(*stars.Field("amount")) : std::nullopt;
    }

    /// Runs a task to its end on simulated frames.
    template <class T>
    T Finish(Task<T> task) {
        std::optional<T> result;
        // Capture fills the local result once the task returns, and that ends the loop below. If
        // it stays empty, the test is marked as failed and the caller gets a default T.
        StartTask(listener, Capture(std::move(task), &result));
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 1)) << "the task did not end";
        return result.value_or(T{});
    }

private:
    // Takes the task by value, so the coroutine owns it for as long as it waits on it.
    template <class T>
    static Task<> Capture(Task<T> task, std::optional<T>* result) {
        *result = co_await task;
    }
};

} // namespace varnel
