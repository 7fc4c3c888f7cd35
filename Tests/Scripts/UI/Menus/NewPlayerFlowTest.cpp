#include "Engine/Ads/AdNetwork.h"
#include "Engine/Ads/UserConsent.h"
#include "Engine/Core/Files.h"
#include "Engine/Loop/Screen.h"
#include "Engine/Render/Visibility/QualitySettings.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Combat/Skills/SkillData.h"
#include "Scripts/Environment/DayNight/DayNightManager.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Scripts/UI/Settings/SettingsManager.h"
#include "Tests/Support/PlayTest.h"

namespace varnel {
namespace {

using testing::Contains;
using testing::Not;

/// The hour that the night setting holds the clock at.
constexpr float kNightHour = 20;
/// Hours the clock may move in the moments of play before the menu pauses the game.
constexpr float kClockDrift = 0.2f;

std::vector<std::string> Strings(const Json& list) {
    std::vector<std::string> strings;
    for (const Json& item : list.AsArray())
        strings.push_back(item.AsString());
    return strings;
}

/// A new player's first game and the next, played by clicks and keys alone on one profile.
class NewPlayerFlowTest : public PlayTest {
protected:
    /// Past the loading screen and the ads question to the main menu.
    void Boot(bool consents = false) {
        driver.reset();
        driver.emplace(DriveOptions{.seed = 3, .profile = profile.Path()});
        Wait(3);
        if (MenuOf(State()) == "ConsentForm")
            Click(consents ? "Accept" : "Decline");
        Wait(0.5);
        ASSERT_EQ(MenuOf(State()), "MainMenu");
    }

    void Click(std::string_view button) {
        Do(fmt::format("click {}", button));
        Wait(kAfterClick);
    }
    std::vector<std::string> Buttons() { return Strings(State()["buttons"]); }
    std::vector<std::string> Texts() { return Strings(State()["texts"]); }

    /// Walks toward the mission's marker relative to the camera, as a player would with the movement keys.
    void WalkToward(const Json& state) {
        constexpr float kKeyCosine = 0.38f;
        const Vec3 toTarget = VectorOf(state["mission"]["target"]) - PlayerPositionOf(state);
        const Vec3 flat(toTarget.x, 0, toTarget.z);
        const Vec3 cameraForward = VectorOf(state["camera"]["forward"]);
        const Vec3 forward = Normalized(Vec3(cameraForward.x, 0, cameraForward.z));
        const Vec3 right(forward.z, 0, -forward.x);
        const Vec3 way = Length(flat) > 0 ? flat / Length(flat) : Vec3();
        Key('w', Dot(way, forward) > kKeyCosine);
        Key('s', Dot(way, forward) < -kKeyCosine);
        Key('d', Dot(way, right) > kKeyCosine);
        Key('a', Dot(way, right) < -kKeyCosine);
    }

    /// Follows the running mission's markers on foot, reading its dialogues, until it ends; false if it does not end in
    /// time.
    bool WalkTheMission() {
        constexpr double kGiveUpAfter = 120;
        constexpr double kStep = 0.1;
        for (double clock = 0; clock < kGiveUpAfter; clock += kStep) {
            const Json state = State();
            if (state["mission"].IsNull())
                break;
            // A dialogue on the way is read to its end.
            if (std::ranges::count(state["buttons"].AsArray(), Json("Next")) > 0)
                driver->Run("click Next");
            if (state["mission"]["target"].IsNull())
                LetGoOfKeys();
            else
                WalkToward(state);
            Wait(kStep);
        }
        LetGoOfKeys();
        return State()["mission"].IsNull();
    }

    static constexpr double kAfterClick = 0.3;
};

TEST_F(NewPlayerFlowTest, ANewPlayerFinishesAMissionBuysASkillAndFindsItAllAfterARestart) {
    Boot();
    Click("Missions");
    Click("Downtown");
    EXPECT_THAT(Buttons(), Not(Contains("2")));
    Click("1");
    Click("Start");
    ASSERT_TRUE(WaitUntil(10, [](const Json& state) { return !state["mission"]["target"].IsNull(); }));
    ASSERT_TRUE(WalkTheMission()) << State().Dump();
    ASSERT_TRUE(WaitUntil(
        10, [](const Json& state) { return std::ranges::count(state["buttons"].AsArray(), Json("Continue")) > 0; }));
    Click("Continue");
    Wait(2);
    Click("Pause");
    Click("Missions");
    Click("Downtown");
    EXPECT_THAT(Buttons(), Contains("2"));
    Click("Back");
    Click("Back");
    Click("Abilities");
    Click("1 star");
    Click("Purchase (1 Stars)");
    Wait(1);
    Click("Owned");
    Click("II");
    Click("Equip");
    Click("Back");
    Click("Play");
    Wait(4);
    ASSERT_THAT(Buttons(), Contains("Skill2"));
    Do("key space down");
    ASSERT_TRUE(WaitUntil(2, [](const Json& state) { return state["player"]["state"] == Json("AerialState"); }));
    Click("Skill2");
    Do("key space up");
    EXPECT_EQ(Assets().Load<SkillDataVariable>("ActiveSkill")->Value()->Name(), "GlideSkill");
    EXPECT_TRUE(WaitUntil(1, [](const Json& state) { return state["player"]["state"] == Json("SwingSkillState"); }))
        << "the hero plays the skill: " << State().Dump();
    Wait(2);
    Click("Pause");
    Click("Settings");
    Click("30");
    Click("Low");
    Click("Night");
    EXPECT_EQ(Screen().targetFrameRate, 30);
    EXPECT_EQ(Quality().Level(), 0);
    EXPECT_NEAR(Scenes().FindComponent<DayNightManager>()->CurrentTime(), kNightHour, kClockDrift);
    // The ads question, declined at the start, is answered again.
    Click("Privacy Settings");
    ASSERT_EQ(MenuOf(State()), "ConsentForm");
    Click("Accept");
    Click("Back");

    Boot();
    EXPECT_EQ(SettingsManager::GetSavedFPS(), 30);
    EXPECT_EQ(SettingsManager::GetSavedQuality(), 0);
    EXPECT_EQ(SettingsManager::GetSavedDayNight(), "Night");
    EXPECT_EQ(Screen().targetFrameRate, 30) << "the kept settings take effect at the start";
    EXPECT_EQ(Quality().Level(), 0);
    EXPECT_NEAR(Scenes().FindComponent<DayNightManager>()->CurrentTime(), kNightHour, kClockDrift);
    EXPECT_TRUE(Consent().CanRequestAds());
    const SkillManagerSO& skills = SkillManagerSO::Instance();
    EXPECT_TRUE(skills.IsSkillUnlocked(SwingSkillID::Glide));
    ASSERT_GE(skills.ActiveSkills->Count(), 2u);
    EXPECT_EQ((*skills.ActiveSkills)[1]->Name(), "GlideSkill");
    Click("Missions");
    Click("Downtown");
    EXPECT_THAT(Buttons(), Contains("2"));
    EXPECT_EQ(State()["errors"], Json(0));
}

/// Dying offers the rewarded revive and the quit; either leads back to play, also when every ad fails.
TEST_F(NewPlayerFlowTest, DyingOffersReviveAndQuitAndBothLeadBackToPlay) {
    for (const bool adsFail : {false, true})
        for (const char* choice : {"Revive", "Quit"}) {
            SCOPED_TRACE(fmt::format("{}{}", choice, adsFail ? " with ads failing" : ""));
            Boot(true);
            if (adsFail)
                for (int call = 0; call < 50; ++call)
                    for (const AdFormat format : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded})
                        Ads().PlanFault(format, AdFault::FailLoad);
            Click("Play");
            // The app-open ad, when one shows, is closed as soon as it lets the player.
            ASSERT_TRUE(WaitUntil(20, [this](const Json& state) {
                if (std::ranges::count(state["buttons"].AsArray(), Json("Close")) > 0)
                    driver->Run("click Close");
                return MenuOf(state) == "GameplayMenu";
            })) << State().Dump();
            const Handle<SceneObject> body = Scenes().FindWithTag("Player");
            ASSERT_TRUE(body);
            const Handle<CharacterBase> player = body->GetComponent<CharacterBase>();
            player->TakeDamage(player->MaxHealth() * 2, Vec3(0, 0, 1));
            Wait(1);
            ASSERT_EQ(MenuOf(State()), "DeathMenu");
            ASSERT_THAT(Buttons(), Contains(choice));
            Click(choice);
            // An ad that shows is closed, a rewarded one once it has given its reward.
            ASSERT_TRUE(WaitUntil(20, [this](const Json& state) {
                if (std::ranges::count(state["buttons"].AsArray(), Json("Close")) > 0 &&
                    (std::ranges::count(state["texts"].AsArray(), Json("Rewarded ad")) == 0 ||
                     std::ranges::count(state["texts"].AsArray(), Json("Reward earned")) > 0))
                    driver->Run("click Close");
                return MenuOf(state) == "GameplayMenu" && state["player"]["health"].AsNumber() > 0;
            })) << State().Dump();
        }
}

} // namespace
} // namespace varnel
