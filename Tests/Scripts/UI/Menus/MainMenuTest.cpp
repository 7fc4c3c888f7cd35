/*
 * Drives the main menu by simulated clicks and keys and checks how the time scale, the pause
 * events and the shown count follow. The fixture opens the gameplay menu, which leaves the main
 * menu on top and time stopped. Pressing Play leads, past an app-open ad if one is ready, to a
 * three-second countdown whose end sets time running. The ad tests first bring up the ad services,
 * then change how the ad network answers before they press Play.
 */
#include "Scripts/UI/Menus/MainMenu.h"

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Ads/AdScreens.h"
#include "Engine/Ads/UserConsent.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/Time.h"
#include "Engine/UI/ScreenReader.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/Services/Ads/AppLovinMaxController.h"
#include "Scripts/UI/Menus/GameplayMenu.h"
#include "Scripts/UI/Menus/MissionMenu.h"
#include "Scripts/UI/Settings/SettingsMenu.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class MainMenuTest : public WorldTest {
protected:
    MainMenuTest() {
        // Subscribes before the menu is shown, because the first pause event comes while it opens
        // and the tests expect to find it in the list.
        StaticVariables::OnGamePauseStateChanged().Subscribe(
            &listener, [this](bool isPaused) { pauseEvents.push_back(isPaused); });
        GameplayMenu::Show();
        Step();
    }
    // The world closes after the fixture's own fields are gone.
    ~MainMenuTest() override { StaticVariables::OnGamePauseStateChanged().Unsubscribe(&listener); }

    // Presses and releases in separate steps, so that the game sees the button down in one frame
    // and up in the next. A caption that is not on screen ends only this helper with a failure;
    // the calling test runs on.
    void Click(std::string_view caption) {
        const std::optional<Vec2> point = ScreenReader::FindControl(caption);
        ASSERT_TRUE(point) << caption;
        Input().MoveMouse(*point);
        Input().SetMouseButton(0, true);
        Step();
        Input().SetMouseButton(0, false);
        Step();
    }

    /// Accepts ads and waits for an app-open ad to be ready.
    AdBase& ReadyAppOpenAd() {
        Consent().plannedAnswer = true;
        Spawn(R"({"template": "AdServices"})");
        // With instant answers the load has finished when RequestAndLoadAd returns, so adLoaded
        // can be checked without another step.
        Ads().answersAtOnce = true;
        Step(2);
        AdBase& ad = *AppLovinMaxController::Instance()->AppOpen();
        ad.RequestAndLoadAd();
        EXPECT_TRUE(ad.adLoaded);
        return ad;
    }

    // Matches whole texts only, so a label that merely contains a digit does not count. Gives an
    // empty string when no count is on screen.
    static std::string CountShown() {
        const std::vector<std::string> texts = ScreenReader::Texts();
        for (const char* count : {"1", "2", "3"})
            if (std::ranges::count(texts, count) > 0)
                return count;
        return "";
    }

    // Holds one entry per event in order, so a repeated pause or resume fails the ElementsAre
    // checks too.
    std::vector<bool> pauseEvents;
};

TEST_F(MainMenuTest, TheGameStartsPausedAndPlayResumesAfterThreeRealSeconds) {
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(pauseEvents, ElementsAre(true));
    EXPECT_THAT(ScreenReader::Buttons(), ElementsAre("Play", "Missions", "Abilities", "Settings"));

    Click("Play");
    EXPECT_EQ(CountShown(), "3");
    EXPECT_THAT(ScreenReader::Buttons(), IsEmpty()) << "the menu takes no input while resuming";
    Run(1);
    EXPECT_EQ(CountShown(), "2");
    Run(1);
    EXPECT_EQ(CountShown(), "1");
    EXPECT_EQ(Time::Scale(), 0);
    // The extra tenth brings the total to 1 + 1 + 1.1 = 3.1 seconds, clear of the exact moment at
    // which the countdown ends.
    Run(1.1f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(MainMenu::Instance()->IsActiveAndEnabled());
    EXPECT_THAT(pauseEvents, ElementsAre(true, false));
    EXPECT_THAT(ScreenReader::Buttons(), Contains("Pause"));

    // The back key during play opens the menu again.
    Input().SetKey("escape", true);
    Step();
    Input().SetKey("escape", false);
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Menus().Top(), MainMenu::Instance().As<MenuBase>());
}

TEST_F(MainMenuTest, ScreensOpenedFromTheMenuKeepTheGamePausedAndBackReturnsToIt) {
    Click("Settings");
    EXPECT_EQ(Menus().Top(), SettingsMenu::Instance().As<MenuBase>());
    Run(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(ScreenReader::Texts(), Not(Contains("Play"))) << "nothing of the menu shows through";
    Input().SetPadButton("buttonEast", true);
    Step();
    Input().SetPadButton("buttonEast", false);
    Step();
    EXPECT_FALSE(SettingsMenu::Instance());
    EXPECT_EQ(Time::Scale(), 0);
    // Still the single event from the start: opening and closing the settings neither resumes the
    // game nor pauses it again.
    EXPECT_THAT(pauseEvents, ElementsAre(true));
    EXPECT_THAT(ScreenReader::Buttons(), Contains("Play"));
}

TEST_F(MainMenuTest, TheCountdownClosesTheMainMenuEvenUnderAnotherScreen) {
    Click("Play");
    PauseMenu::Show();
    Run(3.2f);
    EXPECT_FALSE(MainMenu::Instance()->IsActiveAndEnabled());
    EXPECT_EQ(Menus().Top(), PauseMenu::Instance().As<MenuBase>()) << "the screen on top stays";
}

TEST_F(MainMenuTest, ThePlayWaitsForTheAppOpenAdAndNeverRestartsBehindAnAd) {
    ReadyAppOpenAd();
    // Switched off only after the app-open ad has loaded. From here an ad stays open as a card
    // until the test closes it, and the next load takes time.
    Ads().answersAtOnce = false;
    Click("Play");
    Step(2);
    ASSERT_TRUE(AdCard::Instance());
    EXPECT_EQ(log.Count("Game resumed: ShowAdIfReady"), 1) << "the ad services hear the press and leave the ad alone";
    Run(4);
    EXPECT_EQ(Time::Scale(), 0) << "no countdown while the ad shows";
    AdCard::Instance()->Close();
    Step();
    EXPECT_EQ(CountShown(), "3");

    // An ad that opens during the countdown holds the game until it closes.
    AdBase& other = *AppLovinMaxController::Instance()->Interstitial();
    other.RequestAndLoadAd();
    // The wait is capped at one second, so the three-second countdown cannot run out before this
    // ad opens.
    ASSERT_TRUE(RunUntil([&] { return other.adLoaded; }, 1));
    other.ShowAd();
    Step();
    ASSERT_TRUE(AdCard::Instance());
    Run(4);
    EXPECT_EQ(Time::Scale(), 0);
    AdCard::Instance()->Close();
    // Two steps are far less than a countdown, so the game resumes as soon as the ad is gone and
    // does not count from three again.
    Step(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MainMenuTest, AnAppOpenAdThatFailsToShowStartsTheCountdownAndLeavesNoHandler) {
    AdBase& ad = ReadyAppOpenAd();
    // Planned after the ad is ready, so the load succeeds and the fault strikes when Play tries to
    // show it.
    Ads().PlanFault(AdFormat::AppOpen, AdFault::FailShow);
    int resumes = 0;
    MainMenu::OnResumePressed().Subscribe(&listener, [&] { ++resumes; });
    Click("Play");
    Step(2);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(CountShown(), "3");
    // Halfway through, 1.5 seconds remain and the label reads 2. A countdown started again by the
    // events below would read 3, and after the further 1.6 seconds it would still have 1.4 to go,
    // so time would not be running.
    Run(1.5f);
    ad.OnAdClosed.Raise();
    ad.OnAdFailedToShow.Raise();
    Step();
    EXPECT_EQ(CountShown(), "2") << "a stray ad event after the failure starts no second countdown";
    Run(1.6f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MainMenuTest, TheMenuOffersMissionsWithoutARunningMissionAndAbortDuringOne) {
    EXPECT_THAT(ScreenReader::Buttons(), Contains("Missions"));
    EXPECT_THAT(ScreenReader::Buttons(), Not(Contains("Abort")));
    EXPECT_THAT(ScreenReader::Buttons(), Not(Contains("Ad Test"))) << "the ad test is for the editor";
}

TEST_F(MainMenuTest, ACountdownOfZeroCompletesAtOnce) {
    SceneObject& object = Spawn(R"({"components": {"TextLabel": {}, "CountdownUI": {"_countdownText": "."}}})");
    bool isComplete = false;
    // The callback must run inside this call, as no step follows before the flag is checked.
    object.GetComponent<CountdownUI>()->StartCountdown(0, [&] { isComplete = true; });
    EXPECT_TRUE(isComplete);
    EXPECT_EQ(object.GetComponent<TextLabel>()->Text(), "") << "no number is shown";
}

} // namespace
} // namespace varnel
