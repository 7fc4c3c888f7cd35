/*
 * Checks the ad network from consent to the closing of an ad. The base fixture records ad events
 * in order, and most checks compare that record with the exact sequence expected. The derived
 * fixture settles consent and starts the network first, so its tests deal with loading, showing
 * and rewards alone.
 */
#include "Engine/Ads/AdNetwork.h"

#include "Engine/Ads/AdScreens.h"
#include "Engine/Ads/UserConsent.h"
#include "Engine/UI/ScreenReader.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kUnit = "0123456789abcdef";

class AdNetworkTest : public WorldTest {
protected:
    // Subscribes before the test body runs, so the record has no gap at the start.
    AdNetworkTest() {
        Ads().OnAdEvent.Subscribe(&listener, [this](AdFormat, AdEvent event) { events.push_back(event); });
    }

    std::vector<AdEvent> events;
};

TEST_F(AdNetworkTest, NothingLoadsUntilThePlayerAcceptsAndTheAnswerIsKept) {
    // Starts as true so that the check below proves the callback ran and reported false.
    bool started = true;
    Ads().Start([&](bool isStarted) { started = isStarted; });
    Ads().Load(AdFormat::Interstitial, kUnit);
    Run(1);
    EXPECT_FALSE(started);
    EXPECT_FALSE(Ads().IsReady(AdFormat::Interstitial, kUnit));
    EXPECT_THAT(events, IsEmpty());

    // The outer optional tells whether the callback came, the inner one whether it brought an
    // error.
    std::optional<std::optional<std::string>> answer;
    Consent().RequestInfoUpdate({});
    Consent().LoadAndShowFormIfRequired([&](const std::optional<std::string>& error) { answer = error; });
    Step();
    EXPECT_THAT(ScreenReader::Buttons(), ElementsAre("Decline", "Accept"));
    ConsentForm::Instance()->Accept();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->has_value());

    // The world starts anew, yet no form is required and the ad loads: the acceptance outlived the
    // restart.
    Restart();
    EXPECT_FALSE(Consent().IsFormRequired());
    Ads().Start();
    Ads().Load(AdFormat::Interstitial, kUnit);
    EXPECT_TRUE(RunUntil([] { return Ads().IsReady(AdFormat::Interstitial, kUnit); }));
}

TEST_F(AdNetworkTest, ADeclinedFormStillAnswersItsCaller) {
    bool answered = false;
    Consent().RequestInfoUpdate({});
    // Turns true only if the callback comes without an error, so declining counts as a proper
    // answer.
    Consent().LoadAndShowFormIfRequired([&](const std::optional<std::string>& error) { answered = !error; });
    ConsentForm::Instance()->Decline();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(Consent().CanRequestAds());
    EXPECT_FALSE(Consent().IsFormRequired());
}

// Consent must be settled before Start, since without it nothing loads. With answersAtOnce off, a
// load takes time, and LoadAndShow waits for it.
class StartedNetworkTest : public AdNetworkTest {
protected:
    StartedNetworkTest() {
        Consent().plannedAnswer = true;
        Consent().RequestInfoUpdate({});
        Consent().LoadAndShowFormIfRequired({});
        Ads().Start();
        Ads().answersAtOnce = false;
    }

    void LoadAndShow(AdFormat format) {
        Ads().Load(format, kUnit);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RunUntil([format] { return Ads().IsReady(format, kUnit); }));
        Ads().Show(format, kUnit);
        Step(2);
    }
};

TEST_F(StartedNetworkTest, ARewardedCardRewardsOnlyOnceItsWaitIsOver) {
    Ads().rewardSeconds = 3;
    LoadAndShow(AdFormat::Rewarded);
    EXPECT_THAT(ScreenReader::Texts(), testing::Contains("Advertisement"));
    // One of the three seconds has passed, so closing the card now must bring no Rewarded event.
    Run(1);
    AdCard::Instance()->Close();
    EXPECT_THAT(events, ElementsAre(AdEvent::Loaded, AdEvent::Displayed, AdEvent::Hidden));

    // Emptied so that the second showing is compared on its own.
    events.clear();
    LoadAndShow(AdFormat::Rewarded);
    Run(3.1f);
    EXPECT_THAT(ScreenReader::Texts(), testing::Contains("Reward earned"));
    AdCard::Instance()->Close();
    EXPECT_THAT(events, ElementsAre(AdEvent::Loaded, AdEvent::Displayed, AdEvent::Rewarded, AdEvent::Hidden));
    EXPECT_FALSE(AdCard::Instance());
}

TEST_F(StartedNetworkTest, PlannedFaultsFailOnceAndAnAdShowsOnlyOnce) {
    // The two faults strike different steps: the first Load fails, the second succeeds, and then
    // its Show fails.
    Ads().PlanFault(AdFormat::Interstitial, AdFault::FailLoad);
    Ads().PlanFault(AdFormat::Interstitial, AdFault::FailShow);
    Ads().Load(AdFormat::Interstitial, kUnit);
    Run(1);
    EXPECT_FALSE(Ads().IsReady(AdFormat::Interstitial, kUnit));
    LoadAndShow(AdFormat::Interstitial);
    // The ad was used up by the failed showing, so this call adds no event to the record.
    Ads().Show(AdFormat::Interstitial, kUnit);
    Step(2);
    EXPECT_THAT(events, ElementsAre(AdEvent::LoadFailed, AdEvent::Loaded, AdEvent::DisplayFailed));
    EXPECT_FALSE(AdCard::Instance());
}

} // namespace
} // namespace varnel
