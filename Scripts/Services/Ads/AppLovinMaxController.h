#pragma once

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Services/Ads/AdBase.h"

namespace varnel {

/// The ad unit of each format, as the ad network knows them: 16 lower-case hexadecimal digits each.
class AdUnitSettings : public SingletonAsset<AdUnitSettings> {
public:
    std::string AppOpenAdUnitId;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;

    void OnLoaded(ContentReader& reader) override;

    VARNEL_CLASS(AdUnitSettings, CustomAsset, AppOpenAdUnitId, InterstitialAdUnitId, RewardedAdUnitId)
};

/// Owns the three ads and drives the app-open one: it preloads one when the game pauses and again after each one
/// closes. On resume, the main menu's own request is the one that shows it, so it shows once. Ads load only once the
/// ad network has started, which waits for the player's consent (ConsentManager).
class AppLovinMaxController : public Component {
public:
    /// The last controller that started; absent before.
    [[nodiscard]] static Handle<AppLovinMaxController> Instance();

    /// In the editor only: ads off.
    [[nodiscard]] bool NoAds() const;
    /// Absent before the first frame.
    [[nodiscard]] AdBase* Interstitial() const { return _interstitial.get(); }
    [[nodiscard]] AdBase* Rewarded() const { return _rewarded.get(); }
    [[nodiscard]] AdBase* AppOpen() const { return _appOpen.get(); }

    void RetryInterstitialAd() const;
    void RetryRewardedAd() const;
    /// Calls the format's retry after that much game time.
    void ScheduleRetry(AdFormat format, float seconds);

private:
    void Start() override;
    void OnDestroy() override;
    void OnNetworkReady();
    void OnPauseChanged(bool isPaused);
    void OnResumePressed();
    void OnAppOpenDismissed();

    bool _noAds = false;

    std::unique_ptr<AdBase> _interstitial;
    std::unique_ptr<AdBase> _rewarded;
    std::unique_ptr<AdBase> _appOpen;

    VARNEL_CLASS(AppLovinMaxController, Component, _noAds, RetryInterstitialAd, RetryRewardedAd)
};

} // namespace varnel
