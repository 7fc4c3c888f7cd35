/*
 * Runs the ad services against a simulated ad network, from the consent question to loading,
 * showing, failing and closing ads. Consent comes first: without it a request waits or is refused
 * and the network is not started. Tests of later stages plan the consent answer, start the
 * controller and then plan faults for the network to play out. Results are read from the ad's
 * state, its events and the log.
 */
#include "Engine/Ads/AdNetwork.h"
#include "Engine/Ads/AdScreens.h"
#include "Engine/Ads/UserConsent.h"
#include "Engine/UI/ScreenReader.h"
#include "Scripts/Services/Ads/AppLovinMaxAds.h"
#include "Scripts/Services/Ads/AppLovinMaxController.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;

class AdsTest : public WorldTest {
protected:
    AppLovinMaxController& StartAds() {
        SceneObject& object = Spawn(R"({"template": "AdServices"})");
        Step();
        return *object.GetComponent<AppLovinMaxController>();
    }
    void Accept() {
        // The answer must be planned before the start, which is when consent is asked for. With
        // answersAtOnce a later request is answered inside the call, so a test can check adLoaded
        // on the next line.
        Consent().plannedAnswer = true;
        StartAds();
        Ads().answersAtOnce = true;
    }
};

TEST_F(AdsTest, AdsWaitForConsentAndADeclineLeavesThemNeverReady) {
    AppLovinMaxController& ads = StartAds();
    EXPECT_THAT(ScreenReader::Buttons(), ElementsAre("Decline", "Accept"));
    AdBase& interstitial = *ads.Interstitial();
    interstitial.RequestAndLoadAd();
    EXPECT_EQ(interstitial.status, "Waiting for consent");

    ConsentForm::Instance()->Decline();
    // After a decline, asking again changes nothing: the ad stays unloaded and ShowAd returns
    // false.
    EXPECT_TRUE(log.Contains("Cannot request ads - consent not obtained"));
    interstitial.RequestAndLoadAd();
    Run(1);
    EXPECT_FALSE(interstitial.adLoaded);
    EXPECT_FALSE(interstitial.ShowAd());
    EXPECT_FALSE(ads.AppOpen()->ShowAd());
    EXPECT_FALSE(Ads().IsStarted());
}

TEST_F(AdsTest, AcceptingStartsTheNetworkAndRequestsTheFirstAppOpenAd) {
    AppLovinMaxController& ads = StartAds();
    ConsentForm::Instance()->Accept();
    EXPECT_TRUE(log.Contains("Ads are ready to be requested"));
    EXPECT_TRUE(RunUntil([&] { return ads.AppOpen()->adLoaded; }));
}

TEST_F(AdsTest, AFailedShowStillLetsTheCallerGoOn) {
    Accept();
    AppLovinMaxController& ads = *AppLovinMaxController::Instance();
    for (AdBase* ad : {ads.Interstitial(), ads.Rewarded()}) {
        int failures = 0;
        ad->OnAdFailedToShow.Subscribe(&listener, [&] { ++failures; });
        ad->RequestAndLoadAd();
        ASSERT_TRUE(ad->adLoaded);
        // Planned after the load has succeeded, so the fault meets the show.
        Ads().PlanFault(ad == ads.Interstitial() ? AdFormat::Interstitial : AdFormat::Rewarded, AdFault::FailShow);
        // ShowAd returns true although the show will fail; the failure arrives as an event within
        // the next two steps. A caller that waits for an ad to end must therefore listen for
        // OnAdFailedToShow too.
        EXPECT_TRUE(ad->ShowAd());
        Step(2);
        EXPECT_EQ(failures, 1) << ad->adName;
        EXPECT_TRUE(ad->adLoaded) << "it loads again at once";
    }
}

TEST_F(AdsTest, AFailingLoadRetriesTwiceAndALoadResetsTheCount) {
    Accept();
    auto& interstitial = static_cast<RetryingAd&>(*AppLovinMaxController::Instance()->Interstitial());
    // Three faults cover the first load and both retries. The checks put the first retry between
    // 1.9 s and 2.1 s and the second before 6.3 s.
    for (int i = 0; i < 3; ++i)
        Ads().PlanFault(AdFormat::Interstitial, AdFault::FailLoad);
    interstitial.RequestAndLoadAd();
    Run(1.9f);
    EXPECT_EQ(interstitial.retryAttempt, 1);
    Run(0.2f);
    EXPECT_EQ(interstitial.retryAttempt, 2);
    Run(4.2f);
    EXPECT_EQ(interstitial.retryAttempt, 3);
    // The count stands at 3 and the planned faults are used up, so a further retry would load the
    // ad. It stays unloaded, which shows that retrying has ended until someone requests again.
    Run(10);
    EXPECT_FALSE(interstitial.adLoaded);
    interstitial.RequestAndLoadAd();
    EXPECT_TRUE(interstitial.adLoaded);
    EXPECT_EQ(interstitial.retryAttempt, 0);
}

TEST_F(AdsTest, TheAppOpenAdLoadsAgainOnceItCloses) {
    Accept();
    AdBase& appOpen = *AppLovinMaxController::Instance()->AppOpen();
    // With delayed answers the reload after closing takes time, so the unloaded state in between
    // can be seen.
    Ads().answersAtOnce = false;
    ASSERT_TRUE(RunUntil([&] { return appOpen.adLoaded; }));
    int closings = 0;
    appOpen.OnAdClosed.Subscribe(&listener, [&] { ++closings; });
    EXPECT_TRUE(appOpen.ShowAd());
    Step(2);
    AdCard::Instance()->Close();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(appOpen.adLoaded);
    EXPECT_TRUE(RunUntil([&] { return appOpen.adLoaded; }));
}

TEST_F(AdsTest, TheSwitchTurnsAdsOffInTheEditorOnly) {
    // The same component with _noAds set is started twice. In the editor the switch holds and the
    // ads stay uninitialized; on a device it is ignored and they go on to wait for consent.
    for (const bool isEditor : {true, false}) {
        SCOPED_TRACE(isEditor ? "editor" : "device");
        options.isEditor = isEditor;
        Restart();
        Spawn(R"({"components": {"AppLovinMaxController": {"_noAds": true}}})");
        Step();
        AppLovinMaxController& ads = *AppLovinMaxController::Instance();
        EXPECT_EQ(ads.NoAds(), isEditor);
        EXPECT_EQ(ads.Interstitial()->status, isEditor ? "Uninitialized" : "Initialized");
        EXPECT_FALSE(ads.AppOpen()->ShowAd());
        EXPECT_EQ(ads.AppOpen()->status, isEditor ? "Ads Disabled" : "Waiting for consent");
        EXPECT_EQ(log.Count("Ads disabled - NoAds is set to true"), 1);
    }
}

} // namespace
} // namespace varnel
