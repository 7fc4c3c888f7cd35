/*
 * Start builds the three ads, hooks them to the network and listens for pauses, and OnNetworkReady
 * then begins the app-open cycle as soon as the network runs, now or later. From there each pause
 * and each dismissal requests the next app-open ad. Interstitial and rewarded ads are only retried
 * here, when they ask for it through ScheduleRetry; their first load has to be requested through
 * the accessors.
 */
#include "Scripts/Services/Ads/AppLovinMaxController.h"

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Loop/Routines.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/Services/Ads/AppLovinMaxAds.h"

namespace varnel {
namespace {

constexpr std::size_t kUnitIdLength = 16;

Handle<AppLovinMaxController>& Started() {
    return Service<Handle<AppLovinMaxController>>();
}

// The length test also refuses an empty id, which all_of alone would accept.
bool IsUnitId(std::string_view id) {
    return id.size() == kUnitIdLength &&
           std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

VARNEL_REGISTER(AdUnitSettings)
VARNEL_REGISTER(AppLovinMaxController)

void AdUnitSettings::OnLoaded(ContentReader& reader) {
    SingletonAsset::OnLoaded(reader);
    const std::pair<std::string_view, const std::string&> units[] = {{"AppOpenAdUnitId", AppOpenAdUnitId},
                                                                     {"InterstitialAdUnitId", InterstitialAdUnitId},
                                                                     {"RewardedAdUnitId", RewardedAdUnitId}};
    for (const auto& [field, id] : units)
        if (!IsUnitId(id))
            reader.Error(field, "an ad unit is 16 lower-case hexadecimal digits");
}

Handle<AppLovinMaxController> AppLovinMaxController::Instance() {
    return Started();
}

bool AppLovinMaxController::NoAds() const {
    // Outside the editor the saved switch has no effect, so a build with it left on still has ads.
    return _noAds && World::IsEditor();
}

void AppLovinMaxController::Start() {
    // Has to come before the ads are initialized, because they look up the controller here to
    // learn whether ads are off.
    Started() = this;
    const AdUnitSettings& units = AdUnitSettings::Instance();
    // Built even when ads are off, so that callers find an object whose operations report "Ads
    // Disabled" rather than a null pointer.
    _interstitial = std::make_unique<AppLovinMaxInterstitial>(units.InterstitialAdUnitId);
    _rewarded = std::make_unique<AppLovinMaxRewarded>(units.RewardedAdUnitId);
    _appOpen = std::make_unique<AppLovinMaxAppOpen>(units.AppOpenAdUnitId);
    if (NoAds())
        return Log::Info("Ads disabled - NoAds is set to true");

    _interstitial->Initialize();
    _rewarded->Initialize();
    _appOpen->Initialize();
    StaticVariables::OnGamePauseStateChanged().Subscribe(this, &AppLovinMaxController::OnPauseChanged);
    StaticVariables::OnResumePressed().Subscribe(this, &AppLovinMaxController::OnResumePressed);
    // The network starts only once consent allows ads, maybe long after this.
    if (Ads().IsStarted())
        OnNetworkReady();
    else
        Ads().OnReady.Subscribe(this, &AppLovinMaxController::OnNetworkReady);
    // The network refuses this while consent is lacking, and ConsentManager starts it later.
    // OnReady is subscribed first, so that a start which succeeds at once is not missed.
    Ads().Start();
}

void AppLovinMaxController::OnNetworkReady() {
    // Runs once per controller; a second run would add the dismissal handler again.
    Ads().OnReady.Unsubscribe(this);
    // After the ad's own handler, so that the ad has taken note of its closing first.
    Ads().OnAdEvent.Subscribe(this, [this](AdFormat format, AdEvent event) {
        if (format == AdFormat::AppOpen && event == AdEvent::Hidden)
            OnAppOpenDismissed();
    });
    // With nothing loaded yet, this shows nothing and, through OnNotReady, requests the first
    // app-open ad. If the network already holds a ready one, it is shown at once.
    _appOpen->ShowAd();
}

void AppLovinMaxController::OnPauseChanged(bool isPaused) {
    if (!isPaused || NoAds() || !Ads().IsStarted())
        return;
    Log::Info("Game paused: Preloading App Open ad");
    _appOpen->RequestAndLoadAd();
}

// The main menu, which raised the press, shows the app-open ad itself and waits for it to close before counting
// down; showing it from here as well would show it twice, and the menu's own show would fail and count down behind it.
void AppLovinMaxController::OnResumePressed() {
    Log::Info("Game resumed: ShowAdIfReady");
}

void AppLovinMaxController::OnAppOpenDismissed() {
    Log::Info("AppOpenDismissedEvent");
    if (!NoAds())
        _appOpen->RequestAndLoadAd();
}

void AppLovinMaxController::RetryInterstitialAd() const {
    // The ad is null until Start has run, and this can be called from outside before then.
    if (!NoAds() && _interstitial)
        _interstitial->RequestAndLoadAd();
}

void AppLovinMaxController::RetryRewardedAd() const {
    if (!NoAds() && _rewarded)
        _rewarded->RequestAndLoadAd();
}

// The switch is checked when the delay ends, not now. An app-open format passes through without
// effect.
void AppLovinMaxController::ScheduleRetry(AdFormat format, float seconds) {
    CallAfter(*this, seconds, [this, format] {
        if (format == AdFormat::Interstitial)
            RetryInterstitialAd();
        else if (format == AdFormat::Rewarded)
            RetryRewardedAd();
    });
}

void AppLovinMaxController::OnDestroy() {
    StaticVariables::OnGamePauseStateChanged().Unsubscribe(this);
    StaticVariables::OnResumePressed().Unsubscribe(this);
}

} // namespace varnel
