/*
 * Requests and shows go straight to the ad network, and the outcome comes back later through its
 * one event, which Dispatch turns into the handler of the matching format. The handlers set the
 * status, then the flag, and raise the caller's event. Initialize has to run first, since without
 * its subscription no outcome reaches the ad. Failed loads of the retrying formats go by way of
 * the controller, which requests again after a delay.
 */
#include "Scripts/Services/Ads/AppLovinMaxAds.h"

#include "Engine/Core/Log.h"
#include "Scripts/Services/Ads/AppLovinMaxController.h"

namespace varnel {

NetworkAd::NetworkAd(std::string name, AdFormat format, std::string unitId)
    : AdBase(std::move(name)), adUnitId(std::move(unitId)), _format(format) {}

// Asked at the start of every public operation, so a switch thrown later still takes effect.
// Without a started controller, ads count as enabled.
bool NetworkAd::IsDisabled() {
    const Handle<AppLovinMaxController> controller = AppLovinMaxController::Instance();
    if (!controller || !controller->NoAds())
        return false;
    SetStatus("Ads Disabled");
    return true;
}

void NetworkAd::Initialize() {
    if (IsDisabled())
        return;
    // All formats share this event; without the filter a loaded interstitial would also mark the
    // rewarded ad as loaded.
    Ads().OnAdEvent.Subscribe(this, [this](AdFormat format, AdEvent event) {
        if (format == _format)
            Dispatch(event);
    });
    SetStatus("Initialized");
}

void NetworkAd::RequestAndLoadAd() {
    if (IsDisabled())
        return;
    // Leaves before the flags are cleared, so a request made too early changes nothing but the
    // status.
    if (!Ads().IsStarted())
        return SetStatus("Waiting for consent");
    OnLoadRequesting();
    ResetParameters();
    Ads().Load(_format, adUnitId);
    OnLoadRequested();
}

bool NetworkAd::ShowAd() {
    if (IsDisabled())
        return false;
    // True means only that the network was asked. The flags change once Displayed or DisplayFailed
    // arrives.
    if (Ads().IsReady(_format, adUnitId)) {
        Ads().Show(_format, adUnitId);
        OnShowRequested();
        return true;
    }
    OnNotReady();
    return false;
}

void NetworkAd::Dispatch(AdEvent event) {
    switch (event) {
    case AdEvent::Loaded: return OnLoaded();
    case AdEvent::LoadFailed: return OnLoadFailed();
    case AdEvent::Displayed: return OnDisplayed();
    case AdEvent::DisplayFailed: return OnDisplayFailed();
    case AdEvent::Hidden: return OnHidden();
    case AdEvent::Clicked: return OnClicked();
    case AdEvent::Rewarded: return OnRewardReceived();
    }
}

// App-open

AppLovinMaxAppOpen::AppLovinMaxAppOpen(std::string unitId)
    : NetworkAd("AppLovin MAX App Open", AdFormat::AppOpen, std::move(unitId)) {}

void AppLovinMaxAppOpen::OnNotReady() {
    // This show has already failed, but the load started here lets a later one succeed.
    RequestAndLoadAd();
    Log::Info("App Open Ad not ready, loading...");
}

void AppLovinMaxAppOpen::OnShowRequested() {
    Log::Info("App Open Ad shown");
}

void AppLovinMaxAppOpen::OnLoaded() {
    Log::Info("App Open Ad loaded");
    SetStatus("App Open Ad Loaded");
    AdLoaded();
}

void AppLovinMaxAppOpen::OnLoadFailed() {
    Log::Info("App Open Ad load failed");
    SetStatus("App Open Ad Load Failed");
    AdFailedToLoad();
}

void AppLovinMaxAppOpen::OnDisplayed() {
    Log::Info("App Open Ad displayed");
    SetStatus("App Open Ad Opening");
    AdShowSucceeded();
    AdOpening();
}

void AppLovinMaxAppOpen::OnDisplayFailed() {
    Log::Info("App Open Ad display failed");
    SetStatus("App Open Ad Failed to Show");
    // The general event comes before the app-open one, so a handler subscribed to both runs twice.
    AdFailedToShow();
    OnAppOpenAdFailedToShow.RaiseGuarded();
}

void AppLovinMaxAppOpen::OnHidden() {
    Log::Info("App Open Ad hidden");
    SetStatus("App Open Ad Hidden");
    AdClosed();
    OnAppOpenAdClosed.RaiseGuarded();
}

// Retries

std::optional<float> RetryingAd::NoteFailedLoad() {
    // The first failure gives 1 << 1 = 2 s, the second 4 s, and the third exceeds kMostRetries and
    // gives none. Only a successful load sets the count back, so until then further failed
    // requests get no retry either.
    ++retryAttempt;
    if (retryAttempt > kMostRetries)
        return std::nullopt;
    return static_cast<float>(1 << retryAttempt);
}

namespace {

// Does nothing once the retries are used up or while no controller has started.
void ScheduleRetry(AdFormat format, std::optional<float> seconds) {
    if (const Handle<AppLovinMaxController> controller = AppLovinMaxController::Instance(); controller && seconds)
        controller->ScheduleRetry(format, *seconds);
}

} // namespace

// Interstitial

AppLovinMaxInterstitial::AppLovinMaxInterstitial(std::string unitId)
    : RetryingAd("AppLovin MAX Interstitial", AdFormat::Interstitial, std::move(unitId)) {}

void AppLovinMaxInterstitial::OnLoadRequesting() {
    Log::Info("Requesting and loading interstitial ad");
}

void AppLovinMaxInterstitial::OnLoaded() {
    retryAttempt = 0;
    SetStatus("Interstitial Loaded");
    AdLoaded();
}

void AppLovinMaxInterstitial::OnLoadFailed() {
    // Counted before the event is raised, so that handlers already see the new retryAttempt.
    const std::optional<float> retry = NoteFailedLoad();
    SetStatus("Interstitial Load Failed");
    AdFailedToLoad();
    ScheduleRetry(AdFormat::Interstitial, retry);
}

void AppLovinMaxInterstitial::OnDisplayed() {
    SetStatus("Interstitial Opening");
    AdShowSucceeded();
    AdOpening();
}

void AppLovinMaxInterstitial::OnDisplayFailed() {
    SetStatus("Interstitial Failed to Display");
    // The request clears the flags before callers hear of the failure, so their handlers find the
    // next load already asked for.
    RequestAndLoadAd();
    AdFailedToShow();
}

void AppLovinMaxInterstitial::OnHidden() {
    SetStatus("Interstitial Hidden");
    // Closing does not load the next interstitial; someone has to request it.
    AdClosed();
}

// Rewarded

AppLovinMaxRewarded::AppLovinMaxRewarded(std::string unitId)
    : RetryingAd("AppLovin MAX Rewarded", AdFormat::Rewarded, std::move(unitId)) {}

void AppLovinMaxRewarded::OnLoaded() {
    retryAttempt = 0;
    SetStatus("Rewarded Loaded");
    AdLoaded();
}

void AppLovinMaxRewarded::OnLoadFailed() {
    const std::optional<float> retry = NoteFailedLoad();
    SetStatus("RewardedAd Load Failed");
    AdFailedToLoad();
    ScheduleRetry(AdFormat::Rewarded, retry);
}

void AppLovinMaxRewarded::OnDisplayed() {
    SetStatus("RewardedAd Opening");
    AdShowSucceeded();
    AdOpening();
}

// The caller learns of the failure too, so that whoever waits for the ad can go on.
void AppLovinMaxRewarded::OnDisplayFailed() {
    // By the time callers hear of the failure, this request has normally set the status to
    // "Loading Rewarded".
    RequestAndLoadAd();
    AdFailedToShow();
}

void AppLovinMaxRewarded::OnHidden() {
    SetStatus("RewardedAd Hidden");
    AdClosed();
}

} // namespace varnel
