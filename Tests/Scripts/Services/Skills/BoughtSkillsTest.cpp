/*
 * Checks how FirestoreManagerSO records, lists and sells skills in the cloud store that the
 * fixture provides. Buy and List turn its callbacks into return values through Await, so that each
 * test reads as a plain sequence. A purchase touches both the stars document and the skill record
 * in one transaction, and faults planned by call number show that a failure at any of its steps
 * leaves both as they were.
 */
#include "Scripts/Services/Skills/FirestoreManagerSO.h"
#include "Tests/Scripts/Services/ServicesTest.h"

namespace varnel {
namespace {

using SaveResult = std::pair<bool, std::string>;
using ListResult = std::tuple<bool, std::string, std::vector<UnlockedSkillData>>;

class BoughtSkillsTest : public ServicesTest {
protected:
    SaveResult Buy(std::string skill, int price) {
        return Await<SaveResult>([&](auto done) {
            FirestoreManagerSO::Instance().BuySkill(skill, price, "stars", [done](bool success, std::string text) {
                done(SaveResult(success, std::move(text)));
            });
        });
    }

    ListResult List() {
        return Await<ListResult>([](auto done) {
            FirestoreManagerSO::Instance().GetAllUnlockedSkills(
                [done](bool success, std::string text, std::vector<UnlockedSkillData> records) {
                    done(ListResult(success, std::move(text), std::move(records)));
                });
        });
    }
};

TEST_F(BoughtSkillsTest, ASkillIsOneRecordThatTheListingReadsBack) {
    FirestoreManagerSO& skills = FirestoreManagerSO::Instance();
    EXPECT_TRUE(std::get<0>(List())) << "no records is a success";
    EXPECT_TRUE(std::get<2>(List()).empty());
    // Saves the same skill twice. The skill's name is the document's id, so the second save
    // replaces the first, and the amount of 0 read back below shows that the later price won.
    for (const int price : {20, 0}) {
        const auto saved = Await<SaveResult>([&](auto done) {
            skills.PurchaseSkill(
                "Glide", 1, price, [done](bool ok, const std::string& text) { done(SaveResult(ok, text)); }, "stars");
        });
        EXPECT_TRUE(saved.first) << saved.second;
        EXPECT_THAT(saved.second, testing::StartsWith("Successfully saved skill with ID: Glide for user: "));
    }
    // The ID is a number where a text is expected. The listing must log this record and go on, not
    // fail as a whole.
    ASSERT_TRUE(Write(UserDocument().Collection("unlockedSwingSkills").Document("Broken"), {{"ID", 3}}).Ok());

    const auto [success, text, records] = List();
    EXPECT_TRUE(success);
    ASSERT_EQ(records.size(), 1u) << "the same skill twice is one record, and a broken one is skipped";
    EXPECT_EQ(records[0].ID, "Glide");
    EXPECT_EQ(records[0].CurrencyAmount, 0);
    EXPECT_EQ(records[0].CurrencyUsed, "stars");
    EXPECT_EQ(records[0].PurchaseTimestamp,
              std::chrono::duration_cast<std::chrono::seconds>(Time::Calendar().time_since_epoch()).count());
    EXPECT_TRUE(log.Contains("Skipping the unreadable skill record Broken"));
}

TEST_F(BoughtSkillsTest, WithoutAUserNothingReachesTheStore) {
    FirebaseBootstrap2::user().reset();
    // No frame is stepped between the call and the check, so the callback has to run before
    // SaveUnlockedSkill returns.
    bool answered = false;
    FirestoreManagerSO::Instance().SaveUnlockedSkill({.ID = "Glide"}, [&](bool success, const std::string& text) {
        answered = true;
        EXPECT_FALSE(success);
        EXPECT_EQ(text, "Cannot save skill data: No authenticated user");
    });
    EXPECT_TRUE(answered) << "at once";
    EXPECT_EQ(std::get<1>(List()), "Cannot retrieve skills: No authenticated user");
    // Both refusals come before the first store call, which is why the count is still zero.
    EXPECT_EQ(Store().faults.Calls(), 0);
}

TEST_F(BoughtSkillsTest, APurchaseChecksRecordsAndPaysInOneGo) {
    // 29 is one short of the price, and the 30 written further down is exactly enough, so the two
    // together pin the limit.
    ASSERT_TRUE(Write(StarsDocument(), {{"amount", 29}}).Ok());
    EXPECT_EQ(Buy("Glide", 30), SaveResult(false, "Not enough stars! Required: 30"));
    // A price of 0 counts as a missing price, not as a free skill.
    EXPECT_EQ(Buy("Glide", 0), SaveResult(false, "Skill Glide has no valid cost configuration!"));
    ASSERT_TRUE(Write(StarsDocument(), {{"amount", 30}}).Ok());

    // The transaction, two reads, two writes and the commit: whichever fails, no skill is free and none is charged.
    for (int failing = 0; failing < 6; ++failing) {
        Store().faults.Clear();
        Store().faults.Add({.kind = FaultKind::Fail, .call = failing});
        EXPECT_FALSE(Buy("Glide", 30).first) << "call " << failing;
        // The plan is cleared before the checks, so that the reads made by List and StoredStars
        // run without a planned fault.
        Store().faults.Clear();
        EXPECT_TRUE(std::get<2>(List()).empty()) << "call " << failing;
        EXPECT_EQ(StoredStars(), CloudValue(30)) << "call " << failing;
    }
    EXPECT_EQ(Buy("Glide", 30), SaveResult(true, ""));
    EXPECT_EQ(StoredStars(), CloudValue(0));
    // The stars were written straight to the document, so the cached balance was still 0: 0 - 30 =
    // -30. A balance reloaded from the store would be 0 here.
    EXPECT_EQ(CurrencyManagerSO::Instance().GetCurrentStars(), -30) << "the cache moves by the price";
    // Refills the balance so that the refusal below can only come from owning the skill already,
    // not from a lack of stars.
    ASSERT_TRUE(Write(StarsDocument(), {{"amount", 30}}, SetMode::Merge).Ok());
    EXPECT_EQ(Buy("Glide", 30), SaveResult(false, "Skill Glide is already unlocked!"));
    EXPECT_EQ(StoredStars(), CloudValue(30));
}

} // namespace
} // namespace varnel
