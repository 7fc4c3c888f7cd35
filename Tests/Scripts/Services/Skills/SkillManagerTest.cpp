/*
 * Checks SkillManagerSO from price to purchase to the saved slots. A price comes from the remote
 * table when that holds the skill, otherwise from the local skill data, and a purchase is checked
 * against ownership, price and balance before the cloud is asked. Tests earn stars by saving
 * mission results, buy through the Buy helper, and compare the active slots with what the
 * "ActiveSkills" preference holds. The price table is static state, so the fixture withdraws it
 * after each test.
 */
#include "Engine/Storage/Preferences.h"
#include "Scripts/Services/Cloud/FirebaseBootstrap.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Tests/Scripts/Services/ServicesTest.h"

namespace varnel {
namespace {

using Report = std::pair<bool, std::string>;

/// Puts a remote price table in force, as a download would.
struct PriceTable : FirebaseBootstrap {
    // An empty optional means that no table is loaded, which sends price lookups to the local
    // data.
    static void Use(std::optional<SkillConfig> config) { Status().activeConfig = std::move(config); }
};

class SkillManagerTest : public ServicesTest {
protected:
    // Without this, a table put in force by one test would still set the prices in the next.
    ~SkillManagerTest() override { PriceTable::Use(std::nullopt); }

    static SkillManagerSO& Skills() { return SkillManagerSO::Instance(); }
    // The id must be present in FullSwingSkillData, because the result of Find is dereferenced
    // unchecked.
    static Handle<SkillData> Skill(SwingSkillID id) { return *Skills().FullSwingSkillData.Find(id); }

    Report Buy(SwingSkillID skill) {
        return Await<Report>([&](auto done) {
            Skills().PurchaseSkill(skill, [done](bool ok, std::string text) { done(Report(ok, std::move(text))); });
        });
    }

    // Stars are earned per mission, so tests use a new mission number for each gain. A failed
    // ASSERT_TRUE leaves only this helper, not the test that called it.
    void Earn(int mission, int stars) {
        ASSERT_TRUE(
            Await<bool>([&](auto done) { FirebaseBootstrap2::SaveCampaignMissionData("Act1", mission, stars, done); }));
    }

    // Copies the slots into a vector, empty ones included, so that a test compares all positions
    // at once.
    static std::vector<Handle<SkillData>> Slots() {
        std::vector<Handle<SkillData>> slots;
        slots.reserve(Skills().ActiveSkills->Count());
        for (std::size_t slot = 0; slot < Skills().ActiveSkills->Count(); ++slot)
            slots.push_back((*Skills().ActiveSkills)[slot]);
        return slots;
    }
};

TEST_F(SkillManagerTest, PricesComeFromTheRemoteTableElseRoundHalfToEven) {
    Handle<SwingSkillData> glide = *Skills().FullSwingSkillData.Find(SwingSkillID::Glide);
    // Ties go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14, where rounding halves up
    // would give 13 and 14. Both are exact as floats, so they are true ties.
    for (const auto& [cost, price] : {std::pair{12.5f, 12}, {13.5f, 14}, {2.4f, 2}}) {
        glide->Cost = cost;
        EXPECT_EQ(Skills().GetSkillCost(SwingSkillID::Glide), price) << cost;
        EXPECT_EQ(*Skills().GetSkillCosts().Find(SwingSkillID::Glide), price) << cost;
    }
    EXPECT_TRUE(log.Contains("SkillConfig not loaded, using local SwingSkillData costs"));
    // An empty handle stands in for missing local data; the price then falls back to 10.
    Skills().FullSwingSkillData[SwingSkillID::BlazeOn] = {};
    EXPECT_EQ(Skills().GetSkillCostFromLocalData(SwingSkillID::BlazeOn), 10);

    // The 0 for "glide" is a found price and is returned as it is, without a fall back to local
    // data. The purchase further down then refuses it as no valid cost.
    PriceTable::Use(SkillConfig{.nodes = {{.id = "glide", .cost = 0}, {.id = "Flames", .cost = 1}}});
    EXPECT_EQ(Skills().GetSkillCost(SwingSkillID::Glide), 0);
    EXPECT_EQ(Skills().GetSkillCost(SwingSkillID::Flames), Skills().GetSkillCostFromLocalData(SwingSkillID::Flames))
        << "node ids are lower case, compared exactly";
    EXPECT_TRUE(log.Contains("No cost configuration found for skill Flames in remote config, using local "
                             "SwingSkillData cost"));
    EXPECT_EQ(Buy(SwingSkillID::Glide), Report(false, "Skill Glide has no valid cost configuration!"));
    log.TakeErrors();
}

TEST_F(SkillManagerTest, APurchaseNeedsTheStarsItCostsAndNotTheSkill) {
    (*Skills().FullSwingSkillData.Find(SwingSkillID::Glide))->Cost = 2;
    (*Skills().FullSwingSkillData.Find(SwingSkillID::ElectricDash))->Cost = 3;
    // No stars have been earned yet, but the answer names ownership, so that check comes before
    // the balance.
    EXPECT_EQ(Buy(SwingSkillID::WebDash), Report(false, "Skill WebDash is already unlocked!"));
    Earn(0, 2);
    EXPECT_EQ(Buy(SwingSkillID::Glide), Report(true, ""));
    EXPECT_TRUE(Skills().IsSkillUnlocked(SwingSkillID::Glide));
    EXPECT_EQ(CurrencyManagerSO::Instance().GetCurrentStars(), 0);

    Earn(1, 2);
    // Taken after Earn, which uses the store itself, so that only calls made by the refused
    // purchase would show.
    const int calls = Store().faults.Calls();
    EXPECT_EQ(Buy(SwingSkillID::ElectricDash), Report(false, "Not enough stars! Required: 3"));
    EXPECT_EQ(Store().faults.Calls(), calls) << "refused without asking the cloud";
    EXPECT_EQ(Skills().UnlockedSkills->Count(), 2u);
}

TEST_F(SkillManagerTest, SavedSlotsNameOwnedSkillsExactly) {
    (*Skills().FullSwingSkillData.Find(SwingSkillID::Glide))->Cost = 2;
    Earn(0, 2);
    ASSERT_TRUE(Buy(SwingSkillID::Glide).first);
    Skills().SetActiveSkill(2, SwingSkillID::Glide);
    // The empty slot is written as NULL, which keeps Glide at index 2 when the list is read back.
    EXPECT_EQ(Prefs().GetString("ActiveSkills"), R"({"items":["WebDash","NULL","Glide"]})");

    const Handle<SkillData> glide = Skill(SwingSkillID::Glide);
    struct Case {
        std::string_view saved;
        std::vector<Handle<SkillData>> slots;
        std::string_view warning;
    };
    // The first list is shorter than the three slots, so the rest are empty. In the second,
    // "glide" fails on its lower case and Flames is not owned. The third has four names: Flames is
    // skipped without moving Glide from index 2, and the fourth, WebDash, finds no slot although
    // it is owned.
    for (const Case& test : {
             Case{R"({"items":["Glide"]})", {glide, nullptr, nullptr}, ""},
             Case{R"({"items":["glide","NULL","Flames"]})",
                  {nullptr, nullptr, nullptr},
                  "[SkillManager] Invalid skill ID in saved data: glide"},
             Case{R"({"items":["NULL","Flames","Glide","WebDash"]})",
                  {nullptr, nullptr, glide},
                  "[SkillManager] Skill Flames was saved as active but is not unlocked, skipping"},
         }) {
        // The defaults put WebDash in the first slot, so an empty first slot afterwards shows that
        // the load cleared it.
        Skills().SetDefaultActiveSkills();
        Prefs().SetString("ActiveSkills", test.saved);
        Skills().LoadActiveSkillsFromPreferences();
        EXPECT_EQ(Slots(), test.slots) << test.saved;
        EXPECT_TRUE(test.warning.empty() || log.Contains(test.warning)) << test.saved;
    }
    // Unlike a list with bad names, which still replaces the slots, a text without a readable list
    // changes nothing.
    for (const std::string_view unreadable : {"{", R"({"slots":[]})", ""}) {
        Skills().SetDefaultActiveSkills();
        Prefs().SetString("ActiveSkills", unreadable);
        Skills().LoadActiveSkillsFromPreferences();
        EXPECT_EQ(Slots(), (std::vector<Handle<SkillData>>{Skill(SwingSkillID::WebDash), nullptr, nullptr}))
            << "the defaults stay for " << unreadable;
    }
    log.TakeErrors();
}

} // namespace
} // namespace varnel
