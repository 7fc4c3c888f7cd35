/*
 * Asks the mission database about stars and levels and compares its answers with the campaign
 * document in the store. Tests write that document directly or save through the database, and
 * finish each asynchronous call before looking at its result. Failures come from planned store
 * faults or from removing the user; they show up as fallback values and logged errors.
 */
#include "Scripts/Services/Skills/FirestoreManagerSO.h"
#include "Tests/Scripts/Services/ServicesTest.h"

namespace varnel {
namespace {

class MissionDatabaseTest : public ServicesTest {
protected:
    FirestoreMissionDatabaseManager& database = FirestoreManagerSO::Instance().MissionDatabase();
    DocumentRef campaign = UserDocument().Collection("missions").Document("Act1");
};

TEST_F(MissionDatabaseTest, LevelsOpenOneBeyondTheHighestWithStars) {
    struct Case {
        CloudFields stars;
        int highest;
    };
    // No stars at all and stars on level 0 both give 0, so level 1 is open either way. In the last
    // case " +3 " is read as level 3 and level 5 does not count because it has 0 stars: the
    // highest is 3, level 4 is open and level 5 is shut.
    for (const Case& test : {Case{{}, 0}, Case{{{"0", 2}}, 0}, Case{{{" +3 ", 1}, {"1", 2}, {"5", 0}}, 3}}) {
        ASSERT_TRUE(Write(campaign, {{"CampaignId", "Act1"}, {"MissionStars", test.stars}}).Ok());
        EXPECT_EQ(Finish(database.GetHighestLevelCompleted("Act1")), test.highest);
        EXPECT_EQ(Finish(database.GetNextUnlockedLevel("Act1")), test.highest + 1);
        EXPECT_TRUE(Finish(database.IsLevelUnlocked("Act1", test.highest + 1)));
        EXPECT_FALSE(Finish(database.IsLevelUnlocked("Act1", test.highest + 2)));
    }
}

TEST_F(MissionDatabaseTest, AnUpdateWritesOnlyABetterScore) {
    EXPECT_EQ(Finish(database.UpdateMissionStarsAsync("Act1", 1, 2)), 2);
    ASSERT_TRUE(Write(campaign, {{"MissionStars", CloudFields{{"0", 3}}}}, SetMode::Merge).Ok());
    // 2 is below the stored 3, and -1 reports that nothing was written. A better score returns the
    // stars gained, as the 2 above.
    EXPECT_EQ(Finish(database.UpdateMissionStarsAsync("Act1", 0, 2)), -1);
    EXPECT_EQ(Finish(database.GetMissionStars("Act1", 0)), 3);
    EXPECT_EQ(Finish(database.GetMissionStars("Act1", 1)), 2) << "a save keeps the other missions";
    EXPECT_EQ(*Read(campaign).Field("CampaignId"), CloudValue("Act1"));
    EXPECT_EQ(Finish(database.GetMissionStars("Act1", 4)), 0);
    EXPECT_EQ(Finish(database.GetAllCampaignMissionDataUsingFB2()).size(), 1u);
}

TEST_F(MissionDatabaseTest, AFailedReadWritesNothingAndAFailedSaveGainsNothing) {
    ASSERT_TRUE(Write(campaign, {{"MissionStars", CloudFields{{"0", 3}}}}).Ok());
    Store().faults.Add({.kind = FaultKind::Fail, .operation = "Get"});
    // A failed read must not pass for a level without stars, or the 1 would be saved over the
    // stored 3. The result is 0 here, not the -1 of a score that is no better.
    EXPECT_EQ(Finish(database.UpdateMissionStarsAsync("Act1", 0, 1)), 0);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Error retrieving campaign mission data")));
    EXPECT_EQ(*Read(campaign).Field("MissionStars"), CloudValue(CloudFields{{"0", 3}}));

    Store().faults.Add({.kind = FaultKind::Fail, .operation = "Set"});
    EXPECT_EQ(Finish(database.UpdateMissionStarsAsync("Act1", 1, 2)), 0);
    EXPECT_THAT(log.TakeErrors(), testing::Contains("Error saving mission star data: Injected fault"));
    EXPECT_EQ(*Read(campaign).Field("MissionStars"), CloudValue(CloudFields{{"0", 3}}));
}

TEST_F(MissionDatabaseTest, WithoutAUserEveryQuestionHasItsFallback) {
    FirebaseBootstrap2::user().reset();
    EXPECT_EQ(Finish(database.GetMissionStars("Act1", 0)), 0);
    EXPECT_TRUE(Finish(database.GetAllCampaignMissionDataUsingFB2()).empty());
    // The fallback for the highest level is 0, which leaves level 1 open without a user.
    EXPECT_TRUE(Finish(database.IsLevelUnlocked("Act1", 1)));
    EXPECT_FALSE(Finish(database.SaveMissionStarsUsingFB2("Act1", 0, 3)));
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("not authenticated")));
    // The missing user is noticed before the store is called at all.
    EXPECT_EQ(Store().faults.Calls(), 0);
}

} // namespace
} // namespace varnel
