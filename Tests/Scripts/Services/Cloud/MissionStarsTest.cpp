/*
 * Saves and fetches mission stars through the static cloud functions and checks three places: the
 * stored campaign document, the stored star balance and the missions in memory. A save changes the
 * document and the balance together or not at all, and credits just the gain over the earlier
 * score. A fetch reports to its callback first and then applies the stored stars to the missions,
 * skipping entries that do not fit. Faults planned in the store show that a failure leaves these
 * places as they were.
 */
#include "Tests/Scripts/Services/ServicesTest.h"

namespace varnel {
namespace {

using MissionStarsTest = ServicesTest;

TEST_F(MissionStarsTest, TheBestStarsAreKeptAndTheirGainCreditedInOneGo) {
    std::vector<int> changes;
    CurrencyManagerSO::Instance().OnStarsChanged.Subscribe(&listener, [&](int stars) { changes.push_back(stars); });
    // Waits for the save to report, so the checks after it see the finished result.
    const auto save = [&](int mission, int stars) {
        return Await<bool>(
            [&](auto done) { FirebaseBootstrap2::SaveCampaignMissionData("Act1", mission, stars, done); });
    };
    const DocumentRef campaign = UserDocument().Collection("missions").Document("Act1");

    EXPECT_TRUE(save(0, 2));
    EXPECT_EQ(Read(campaign).fields, (CloudFields{{"MissionStars", CloudFields{{"0", 2}}}, {"CampaignId", "Act1"}}));
    EXPECT_EQ(StoredStars(), CloudValue(2));
    EXPECT_TRUE(Mission("Act1", 1).Unlocked) << "the next mission opens at once";
    EXPECT_FALSE(Mission("Act1", 2).Unlocked);

    EXPECT_TRUE(save(0, 3));
    // Going from 2 to 3 credits 1 star, so the balance is 3 and not 2 + 3 = 5.
    EXPECT_EQ(StoredStars(), CloudValue(3));
    for (const int stars : {1, 3})
        EXPECT_TRUE(save(0, stars)) << "no gain is still a success";
    // A result of 0 stars succeeds but adds no entry for mission 3 to the document.
    EXPECT_TRUE(save(3, 0));
    EXPECT_EQ(*Read(campaign).Field("MissionStars"), CloudValue(CloudFields{{"0", 3}}));
    EXPECT_EQ(StoredStars(), CloudValue(3));
    // Five saves but two events: listeners hear of a new balance, not of a save that gained
    // nothing.
    EXPECT_THAT(changes, testing::ElementsAre(2, 3));
    EXPECT_EQ(CurrencyManagerSO::Instance().GetCurrentStars(), 3);
    EXPECT_EQ(Mission("Act1", 0).Stars, 0) << "the caller decides what to show";
}

TEST_F(MissionStarsTest, ASaveWithAFailingCallChangesNothing) {
    // The balance of 5 and the score of 1 are the state to preserve. A save of 3 stars that went
    // through would leave a score of 3 and a balance of 5 + (3 - 1) = 7.
    ASSERT_TRUE(Write(StarsDocument(), {{"amount", 5}}).Ok());
    const DocumentRef campaign = UserDocument().Collection("missions").Document("Act1");
    ASSERT_TRUE(Write(campaign, {{"CampaignId", "Act1"}, {"MissionStars", CloudFields{{"0", 1}}}}).Ok());
    // The transaction, its read, its two writes and its commit.
    for (int failing = 0; failing < 5; ++failing) {
        Store().faults.Clear();
        // Calls 0 to 4 fail in turn, one per save. A fault at the second write or the commit is
        // the telling case, since a write has already been made by then and must not last.
        Store().faults.Add({.kind = FaultKind::Fail, .call = failing});
        EXPECT_FALSE(Await<bool>([](auto done) { FirebaseBootstrap2::SaveCampaignMissionData("Act1", 0, 3, done); }));
        Store().faults.Clear();
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Error in transaction")));
        EXPECT_EQ(StoredStars(), CloudValue(5)) << "call " << failing;
        EXPECT_EQ(*Read(campaign).Field("MissionStars"), CloudValue(CloudFields{{"0", 1}})) << "call " << failing;
        // The balance in memory has not been loaded in this test, so it stays 0 instead of the
        // stored 5. A failed save must not add its gain here either.
        EXPECT_EQ(CurrencyManagerSO::Instance().GetCurrentStars(), 0);
    }
    FirebaseBootstrap2::user().reset();
    EXPECT_FALSE(Await<bool>([](auto done) { FirebaseBootstrap2::SaveCampaignMissionData("Act1", 0, 3, done); }));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("not authenticated")));
}

TEST_F(MissionStarsTest, AFetchAppliesTheStoredStarsAndSkipsWhatBreaksTheLayout) {
    const CollectionRef missions = UserDocument().Collection("missions");
    // Of six entries, "0" and "2" are good. "01" is not the plain form of a number, "9" is beyond
    // the five missions, 7 is too many stars and "-1" is negative; these are the four skips
    // counted below.
    ASSERT_TRUE(Write(missions.Document("Act1"),
                      {{"CampaignId", "Act1"},
                       {"MissionStars", CloudFields{{"0", 3}, {"2", 1}, {"01", 2}, {"9", 3}, {"1", 7}, {"-1", 1}}}})
                    .Ok());
    // Mission 2 is the last of this campaign, so its stars have no following mission to open.
    ASSERT_TRUE(
        Write(missions.Document("Short"), {{"CampaignId", "Short"}, {"MissionStars", CloudFields{{"2", 2}}}}).Ok());
    // The store has this campaign but the game does not.
    ASSERT_TRUE(
        Write(missions.Document("Gone"), {{"CampaignId", "Gone"}, {"MissionStars", CloudFields{{"0", 1}}}}).Ok());
    // A campaign document without the star field, which is logged and passed over.
    ASSERT_TRUE(Write(missions.Document("Empty"), {{"CampaignId", "Empty"}}).Ok());

    std::vector<int> starsWhenReported;
    const auto result = Await<std::pair<bool, std::string>>([&](auto done) {
        // The callback copies done because it may run after the outer lambda has returned. What it
        // captures by reference belongs to the test and outlives the wait.
        FirebaseBootstrap2::FetchAllCampaignMissionDataUsingFB2([&, done](bool success, std::string text) {
            starsWhenReported.push_back(Mission("Act1", 0).Stars);
            done(std::pair(success, std::move(text)));
        });
    });
    EXPECT_TRUE(result.first);
    // The count is of documents found, so Gone and Empty are in the 4 although they change no
    // mission.
    EXPECT_EQ(result.second, fmt::format("[Firestore] Retrieved 4 missions for {}", Auth().CurrentUser()->uid));
    EXPECT_THAT(starsWhenReported, testing::ElementsAre(0)) << "reported before applied";

    constexpr int kActMissions = 5;
    std::vector<std::pair<int, bool>> act;
    act.reserve(kActMissions);
    for (int i = 0; i < kActMissions; ++i)
        act.emplace_back(Mission("Act1", i).Stars, Mission("Act1", i).Unlocked);
    // The highest mission with stars is 2, so missions 0 to 3 are open and 4 is shut. Mission 1 is
    // open with 0 stars because its entry of 7 was refused.
    EXPECT_THAT(act, testing::ElementsAre(std::pair(3, true), std::pair(0, true), std::pair(1, true),
                                          std::pair(0, true), std::pair(0, false)));
    EXPECT_EQ(Mission("Short", 2).Stars, 2);
    EXPECT_TRUE(Mission("Short", 2).Unlocked) << "unlocking stops at the end of the list";
    EXPECT_EQ(log.Count("[Firestore] Skipping saved stars"), 4);
    EXPECT_TRUE(log.Contains("No campaign Gone"));
    EXPECT_TRUE(log.Contains("No mission star data found for campaign Empty"));
}

TEST_F(MissionStarsTest, AFailedFetchChangesNoMission) {
    ASSERT_TRUE(
        Write(UserDocument().Collection("missions").Document("Act1"), {{"MissionStars", CloudFields{{"0", 3}}}}).Ok());
    Store().faults.Add({.kind = FaultKind::Fail, .operation = "List"});
    const auto result = Await<std::pair<bool, std::string>>([](auto done) {
        FirebaseBootstrap2::FetchAllCampaignMissionDataUsingFB2(
            [done](bool success, std::string text) { done(std::pair(success, std::move(text))); });
    });
    EXPECT_FALSE(result.first);
    EXPECT_EQ(result.second, "[Firestore] Snapshot error: Injected fault");
    // Exactly one error is logged, with the same text the callback received.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(result.second));
    EXPECT_EQ(Mission("Act1", 0).Stars, 0);
    EXPECT_FALSE(Mission("Act1", 1).Unlocked);
}

TEST_F(MissionStarsTest, TheFetchTellsThePlayerOnTheNextFrameAndTheSaveAtOnce) {
    Spawn(R"({"components": {"UIDefer": {}, "NotificationManagerUI": {}}})");
    Step();
    const std::string retrieved = "Retrieved 0 missions for user: " + Auth().CurrentUser()->uid;
    // Starts as the opposite of what is expected, so the check below also fails if the callback
    // never runs. The flag for the save further down starts as false for the same reason.
    bool hadNoticeWhenReported = true;
    Await<bool>([&](auto done) {
        FirebaseBootstrap2::FetchAllCampaignMissionDataUsingFB2([&, done](bool success, const std::string&) {
            hadNoticeWhenReported = log.Contains(retrieved);
            done(success);
        });
    });
    EXPECT_FALSE(hadNoticeWhenReported);
    // The fetch puts its notices off to the next frame, and this step delivers them. The save
    // below needs no step: its notice is in the log before its callback runs.
    Step();
    EXPECT_TRUE(log.Contains("Showing notification: " + retrieved));
    EXPECT_TRUE(log.Contains("Showing notification: Snapshot task completed with Status: Completed"));

    bool hadNoticeWhenSaved = false;
    Await<bool>([&](auto done) {
        FirebaseBootstrap2::SaveCampaignMissionData("Act1", 0, 1, [&, done](bool success) {
            hadNoticeWhenSaved = log.Contains("Showing notification: Successfully saved mission stars");
            done(success);
        });
    });
    EXPECT_TRUE(hadNoticeWhenSaved);
}

} // namespace
} // namespace varnel
