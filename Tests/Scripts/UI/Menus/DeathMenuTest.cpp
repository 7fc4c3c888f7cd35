/*
 * Checks the ways out of the death screen: reviving through a rewarded ad, and quitting the
 * mission, with an interstitial in between when one is available. Each test kills the player
 * through real damage, then calls the menu and looks at the player's health and at whether the
 * screen is still open. AcceptAds brings in the ad services with consent given; without it the
 * menu has no ad to show. Ads answer at once or wait for the test to close the ad card, depending
 * on answersAtOnce.
 */
#include "Scripts/UI/Menus/DeathMenu.h"

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Ads/AdScreens.h"
#include "Engine/Ads/UserConsent.h"
#include "Engine/Loop/Time.h"
#include "Scripts/Player/Character/Player.h"
#include "Scripts/Services/Ads/AppLovinMaxController.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class DeathMenuTest : public WorldTest {
protected:
    DeathMenuTest() {
        player = Spawn(R"({"tag": "Player", "components": {"Player": {}}})").GetComponent<Player>();
        Step();
    }

    void Die() {
        // Twice the full health, so that one hit is sure to kill.
        player->TakeDamage(player->MaxHealth() * 2, kForward);
        Step();
        ASSERT_TRUE(player->IsDead());
        ASSERT_TRUE(DeathMenu::Instance()) << "dying opens the death screen";
    }

    AppLovinMaxController& AcceptAds() {
        // The answer is planned before the ad services are spawned, so that it is ready when they
        // ask for consent.
        Consent().plannedAnswer = true;
        Spawn(R"({"template": "AdServices"})");
        Ads().answersAtOnce = true;
        Step(2);
        return *AppLovinMaxController::Instance();
    }

    // An instance that exists may still be inactive, so both are checked.
    static bool IsOpen() {
        const Handle<DeathMenu> menu = DeathMenu::Instance();
        return menu && menu->IsActiveAndEnabled();
    }

    Handle<Player> player;
};

TEST_F(DeathMenuTest, WithoutAdsReviveAndQuittingFreePlayBothReviveThePlayer) {
    Die();
    EXPECT_EQ(Time::Scale(), 1) << "the screen does not pause";
    DeathMenu::Instance()->ShowRewardedAd();
    Step();
    EXPECT_TRUE(log.Contains("Cannot show rewarded ad - ad not loaded or already shown"));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(player->CurrentHealth, player->MaxHealth()) << "a missing ad does not cost the revive";

    Die();
    DeathMenu::Instance()->QuitMission();
    Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(player->CurrentHealth, player->MaxHealth()) << "nobody is left dead between missions";
}

TEST_F(DeathMenuTest, ARewardRevivesOnceHoweverOftenTheScreenOpened) {
    AppLovinMaxController& ads = AcceptAds();
    Die();
    DeathMenu::Hide();
    Step();
    // Hiding the screen does not revive, so the health is reset by hand to allow a second death.
    player->ResetHealth();
    Die();
    int resets = 0;
    // Subscribed after the manual reset, so only resets caused by the reward count. If each
    // opening of the screen left its own reward handler behind, this would reach 2.
    player->OnHealthReset.Subscribe(&listener, [&] { ++resets; });
    ASSERT_TRUE(ads.Rewarded()->adLoaded);
    DeathMenu::Instance()->ShowRewardedAd();
    Step(3);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(player->IsDead());
}

TEST_F(DeathMenuTest, ARewardedAdClosedWithoutItsRewardLeavesThePlayerDown) {
    AppLovinMaxController& ads = AcceptAds();
    // The ad no longer loads or finishes by itself, hence the wait for adLoaded and the explicit
    // close of the card.
    Ads().answersAtOnce = false;
    Die();
    ASSERT_TRUE(RunUntil([&] { return ads.Rewarded()->adLoaded; }));
    DeathMenu::Instance()->ShowRewardedAd();
    Step();
    AdCard::Instance()->Close();
    Step();
    EXPECT_TRUE(player->IsDead());
    EXPECT_TRUE(IsOpen());
}

TEST_F(DeathMenuTest, AnInterstitialThatFailsToShowQuitsAtOnceAndLeavesNoHandler) {
    AppLovinMaxController& ads = AcceptAds();
    Die();
    AdBase& interstitial = *ads.Interstitial();
    ASSERT_TRUE(interstitial.adLoaded);
    // The ad is loaded but will fail when shown. Quitting must still go through, or the player
    // would be stuck on the screen.
    Ads().PlanFault(AdFormat::Interstitial, AdFault::FailShow);
    DeathMenu::Instance()->QuitMission();
    Step(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(log.Count("Interstitial ad closed, now quitting mission"), 1);

    // A later interstitial, shown for something else, does not quit again.
    player->TakeDamage(player->MaxHealth() * 2, kForward);
    // Loads a fresh ad, as the failed one is used up. A handler left from the first quit would run
    // when this one closes and raise the log count to 2.
    interstitial.RequestAndLoadAd();
    interstitial.ShowAd();
    Step(3);
    EXPECT_EQ(log.Count("Interstitial ad closed, now quitting mission"), 1);
}

TEST_F(DeathMenuTest, AnInterstitialThatShowsQuitsWhenItClosesAndNotBefore) {
    AppLovinMaxController& ads = AcceptAds();
    Ads().answersAtOnce = false;
    Die();
    ASSERT_TRUE(RunUntil([&] { return ads.Interstitial()->adLoaded; }));
    DeathMenu::Instance()->QuitMission();
    Step(2);
    // The ad is on screen now, and the menu stays open beneath it until the card is closed.
    EXPECT_TRUE(IsOpen());
    AdCard::Instance()->Close();
    Step();
    EXPECT_FALSE(IsOpen());
}

} // namespace
} // namespace varnel
