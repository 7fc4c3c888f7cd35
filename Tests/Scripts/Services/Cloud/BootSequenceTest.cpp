/*
 * Boots the game's cloud services behind the loading screen and checks what the player ends up
 * with: a signed-in user, loaded progress, or a pop-up offering Retry and Continue. A test
 * prepares files, options or store faults, restarts the world, boots and then answers the pop-up
 * if there is one. Restarting between two boots separates what was saved from what was merely in
 * memory. Expected errors are taken out of the log as the test goes along.
 */
#include "Engine/Cloud/SignIn/DeviceIdentity.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Controls/Button.h"
#include "Scripts/Services/Cloud/GPGSBootstrap.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Scripts/UI/Loading/InfoPopUpMenu.h"
#include "Scripts/UI/Loading/LoadingMenu_Initial.h"
#include "Tests/Scripts/Services/ServicesTest.h"

namespace varnel {
namespace {

using Report = std::pair<bool, std::string>;

/// The campaigns and stars of ServicesTest, but nobody signed in: the boot sequence does that.
class BootSequenceTest : public ServicesTest {
protected:
    BootSequenceTest() { StartFresh(); }

    // Restarts the world and then clears the static user, so that a user found after the next boot
    // was signed in by that boot. Files and options the boot should see are put in place before
    // this call.
    void StartFresh() {
        Restart(kAssets);
        FirebaseBootstrap2::user().reset();
    }

    /// The sign-in component as the interface scene has it; steps until the loading screen has closed or failed.
    Handle<FirebaseBootstrap2> Boot() {
        const Handle<FirebaseBootstrap2> boot =
            Spawn(R"({"components": {"FirebaseBootstrap2": {"_initFirebaseSequenceOnAwake": true}}})")
                .GetComponent<FirebaseBootstrap2>();
        // This wait must come first: before the screen exists, the next condition already holds
        // and would end at once. That one ends when the screen has gone or the pop-up is up, so
        // the caller has to check which it was.
        EXPECT_TRUE(RunUntil([] { return bool(LoadingMenu_Initial::Instance()); }, 1)) << "the screen opens at once";
        EXPECT_TRUE(RunUntil([] { return !LoadingMenu_Initial::Instance() || bool(InfoPopUpMenu::Instance()); }, 5));
        return boot;
    }

    /// Presses the pop-up's button of that caption.
    static void Press(std::string_view caption) {
        // The ASSERT and FAIL macros return from this helper alone, and the calling test carries
        // on after a missing pop-up or button. The caption must match the label's whole text.
        const Handle<InfoPopUpMenu> popup = InfoPopUpMenu::Instance();
        ASSERT_TRUE(popup);
        for (const Handle<Button>& button : popup->Owner().GetComponentsInChildren<Button>())
            if (button->Owner().GetComponent<TextLabel>()->Text() == caption)
                return button->Submit();
        FAIL() << "no button " << caption;
    }

    static SkillManagerSO& Skills() { return SkillManagerSO::Instance(); }
    // Dereferences what Find returns, so the id must be in the table.
    static Handle<SkillData> Skill(SwingSkillID id) { return *Skills().FullSwingSkillData.Find(id); }
};

TEST_F(BootSequenceTest, TheSamePlayerSignsInAtEveryStartAndFindsTheirProgress) {
    Boot();
    ASSERT_TRUE(FirebaseBootstrap2::IsAuthenticated()) << "no question asked";
    EXPECT_FALSE(FirebaseBootstrap2::user()->isAnonymous);
    EXPECT_EQ(Auth().CurrentUser(), FirebaseBootstrap2::user());
    EXPECT_TRUE(log.Contains("Firebase initialization sequence completed successfully!"));
    const std::string uid = FirebaseBootstrap2::user()->uid;
    const std::string code = GPGSBootstrap::Existing()->AuthCode;
    ASSERT_FALSE(code.empty());
    EXPECT_FALSE(log.Contains(code)) << "the one-time code is a credential";

    // Progress: a mission's stars, a skill bought with them, and that skill in a slot.
    ASSERT_TRUE(Await<bool>([](auto done) { FirebaseBootstrap2::SaveCampaignMissionData("Act1", 0, 3, done); }));
    const auto bought = Await<Report>([](auto done) {
        Skills().PurchaseSkill(SwingSkillID::Glide,
                               [done](bool ok, const std::string& text) { done(Report(ok, text)); });
    });
    ASSERT_TRUE(bought.first) << bought.second;
    Skills().SetActiveSkill(1, SwingSkillID::Glide);
    const int stars = CurrencyManagerSO::Instance().GetCurrentStars();
    // The mission earned 3 stars and the skill's price is taken from them. The same balance must
    // come back after the second boot.
    EXPECT_EQ(stars, 3 - Skills().GetSkillCost(SwingSkillID::Glide));

    StartFresh();
    // Glide is locked again after the restart, so finding it unlocked below proves that the boot
    // loaded it.
    EXPECT_FALSE(Skills().IsSkillUnlocked(SwingSkillID::Glide));
    Boot();
    ASSERT_TRUE(FirebaseBootstrap2::user());
    EXPECT_EQ(FirebaseBootstrap2::user()->uid, uid);
    EXPECT_EQ(CurrencyManagerSO::Instance().GetCurrentStars(), stars);
    EXPECT_TRUE(Skills().IsSkillUnlocked(SwingSkillID::Glide));
    EXPECT_EQ(Skills().UnlockedSkills->Count(), 2u) << "WebDash and Glide, once each";
    EXPECT_EQ((*Skills().ActiveSkills)[1], Skill(SwingSkillID::Glide));
    EXPECT_EQ(Mission("Act1", 0).Stars, 3);
    // Mission 1 was never played; it is open because mission 0 has stars.
    EXPECT_TRUE(Mission("Act1", 1).Unlocked);
}

TEST_F(BootSequenceTest, AFailedLoadOffersContinueAndRetry) {
    // Fails a document read, which the currency load runs into. The fault is used up by that, so
    // the retry gets through.
    Store().faults.Add({.kind = FaultKind::Fail, .operation = "Get"});
    Boot();
    ASSERT_TRUE(InfoPopUpMenu::Instance()) << "the failure pop-up";
    EXPECT_TRUE(log.Contains("Currency loading failed: Error loading currency: Injected fault"));
    log.TakeErrors();

    Press("Retry");
    EXPECT_TRUE(RunUntil([] { return !LoadingMenu_Initial::Instance(); }, 5)) << "the retry succeeds and closes";
    EXPECT_FALSE(InfoPopUpMenu::Instance());
    EXPECT_TRUE(FirebaseBootstrap2::IsAuthenticated());

    // Continue goes on with the user signed in, so later progress is still saved.
    StartFresh();
    // Fails a listing instead of a single read; the mission fetch is what lists documents. Sign-in
    // comes before it, which is why Continue leaves a user in place.
    Store().faults.Add({.kind = FaultKind::Fail, .operation = "List"});
    Boot();
    log.TakeErrors();
    Press("Continue");
    Step();
    EXPECT_FALSE(LoadingMenu_Initial::Instance());
    EXPECT_FALSE(InfoPopUpMenu::Instance());
    EXPECT_TRUE(FirebaseBootstrap2::IsAuthenticated());
    EXPECT_TRUE(Await<bool>([](auto done) { FirebaseBootstrap2::SaveCampaignMissionData("Act1", 0, 2, done); }));
}

TEST_F(BootSequenceTest, ADamagedDatabaseIsNeverOverwritten) {
    const std::filesystem::path database = profile.Path() / "cloud.db";
    const std::string damage(4096, 'x');
    // Written before the restart, so that the boot opens a file which is no database.
    WriteFileAtomically(database, damage);
    StartFresh();
    Boot();
    ASSERT_TRUE(InfoPopUpMenu::Instance());
    EXPECT_TRUE(log.Contains("GPGS initialization failed: GPGS authentication failed: InternalError"));
    log.TakeErrors();
    Press("Retry");
    // The retry fails as well. It is over when the pop-up is up and the screen is still there but
    // no longer loading.
    EXPECT_TRUE(RunUntil(
        [] {
            return bool(InfoPopUpMenu::Instance()) && bool(LoadingMenu_Initial::Instance()) &&
                   !LoadingMenu_Initial::Instance()->IsLoading();
        },
        5));
    log.TakeErrors();
    // Byte for byte the same after two attempts: neither replaced the file with a new, empty
    // database, so the player's data could still be recovered.
    EXPECT_EQ(ReadFile(database), damage);
    Press("Continue");
    Step();
    EXPECT_FALSE(LoadingMenu_Initial::Instance());
    EXPECT_FALSE(FirebaseBootstrap2::IsAuthenticated());
    // Read before anything asks for the skill manager: play without the cloud has the skills every player owns.
    const std::vector<Handle<SkillData>> slots = Assets().Load<ScriptableListSkillData>("ActiveSkills")->Items();
    EXPECT_THAT(slots, testing::ElementsAre(Skill(SwingSkillID::WebDash), nullptr, nullptr));
}

TEST_F(BootSequenceTest, DamagedPreferencesGiveTheDefaultSlots) {
    // The JSON breaks off after the key, so it cannot be parsed. The boot still succeeds, with
    // WebDash in the first of three slots and the second empty.
    WriteFileAtomically(profile.Path() / "preferences.json", "{ \"ActiveSkills\": ");
    StartFresh();
    Boot();
    EXPECT_FALSE(LoadingMenu_Initial::Instance());
    ASSERT_EQ(Skills().ActiveSkills->Count(), 3u);
    EXPECT_EQ((*Skills().ActiveSkills)[0], Skill(SwingSkillID::WebDash));
    EXPECT_FALSE((*Skills().ActiveSkills)[1]);
    EXPECT_TRUE(log.Contains("[SkillManager] No saved active skills found in preferences, using defaults"));
}

TEST_F(BootSequenceTest, TheEditorSignsInWithItsTestAccountAndNeverShowsIt) {
    constexpr std::string_view kEmail = "tester@example.com";
    constexpr std::string_view kPassword = "Qx7!mP2#vL9$w";
    // The account file and the editor flag both have to be set before the restart that is to use
    // them.
    WriteFileAtomically(profile.Path() / "test-account.json",
                        fmt::format(R"({{"email": "{}", "password": "{}"}})", kEmail, kPassword));
    options.isEditor = true;
    StartFresh();
    Boot();
    // The file names an account that has not been created yet, so the first sign-in fails.
    EXPECT_TRUE(log.Contains("SignInWithEmailAndPasswordAsync failed in editor: SignInWithEmailAndPasswordAsync "
                             "encountered an error: "));
    log.TakeErrors();

    // A second component without the start-up flag, used to create the account while the first
    // one's pop-up stays open.
    const Handle<FirebaseBootstrap2> boot =
        Spawn(R"({"components": {"FirebaseBootstrap2": {}}})").GetComponent<FirebaseBootstrap2>();
    EXPECT_EQ(Await<Report>([&](auto done) {
                  boot->AddTestEmailToFirebase([done](bool ok, const std::string& text) { done(Report(ok, text)); });
              }),
              Report(true, "CreateUserWithEmailAndPasswordAsync successful"));
    // Clears any user left by creating the account, so the one found below comes from the retry.
    FirebaseBootstrap2::user().reset();
    Press("Retry");
    EXPECT_TRUE(RunUntil([] { return !LoadingMenu_Initial::Instance(); }, 5)) << "the retry signs in and closes";
    ASSERT_TRUE(FirebaseBootstrap2::IsAuthenticated());
    EXPECT_EQ(FirebaseBootstrap2::user()->email, kEmail);
    // The password must not reach the log through the failed sign-in, the creation or the
    // successful one.
    EXPECT_FALSE(log.Contains(kPassword));
}

TEST_F(BootSequenceTest, WithoutAUserTheMissionsReportLast) {
    const Handle<FirebaseBootstrap2> boot =
        Spawn(R"({"components": {"FirebaseBootstrap2": {}}})").GetComponent<FirebaseBootstrap2>();
    std::vector<std::string> failures;
    std::optional<Report> report;
    // The callback overwrites the report on each call, so what remains is the last one. The
    // optional is still empty if the callback has not run by the time the function returns.
    boot->LoadUserDataInParallel([&](bool ok, const std::string& text) { report = Report(ok, text); });
    EXPECT_TRUE(report) << "all three fail before it returns";
    EXPECT_EQ(report, Report(false, "Missions loading failed: Cannot retrieve campaign mission data: Firebase not "
                                    "ready or user not authenticated"));
    log.TakeErrors();
}

} // namespace
} // namespace varnel
