#pragma once

#include "Engine/Ads/AdNetwork.h"
#include "Scripts/Services/Ads/AdBase.h"

namespace varnel {

/// An ad format served by the ad network. While the controller switches ads off, every operation only sets the
/// status "Ads Disabled"; until the network has started (the player's consent allows ads), a request only sets
/// "Waiting for consent" and no ad is ever ready.
class NetworkAd : public AdBase {
public:
    /// The network's name of the format's ad unit, set by the constructor.
    const std::string adUnitId;

    NetworkAd(std::string name, AdFormat format, std::string unitId);

    void Initialize() override;
    void RequestAndLoadAd() override;
    bool ShowAd() override;

    // The content hook stays callable beside the ad's own OnLoaded.
    using AdBase::OnLoaded;

protected:
    /// Whether the switch turned this operation into "Ads Disabled".
    [[nodiscard]] bool IsDisabled();

    virtual void OnLoaded() = 0;
    virtual void OnLoadFailed() = 0;
    virtual void OnDisplayed() = 0;
    virtual void OnDisplayFailed() = 0;
    virtual void OnHidden() = 0;
    virtual void OnClicked() { AdClicked(); }
    virtual void OnRewardReceived() {}
    /// Nothing was ready to show.
    virtual void OnNotReady() {}
    /// Before the flags are cleared for a new request.
    virtual void OnLoadRequesting() {}
    virtual void OnLoadRequested() {}
    /// The network was asked to show the ready ad.
    virtual void OnShowRequested() {}

private:
    void Dispatch(AdEvent event);

    AdFormat _format;
};

/// Shown around pausing and resuming. It never retries a failed load by itself.
class AppLovinMaxAppOpen : public NetworkAd {
public:
    Event<> OnAppOpenAdClosed;
    Event<> OnAppOpenAdFailedToShow;

    explicit AppLovinMaxAppOpen(std::string unitId);

private:
    void OnLoaded() override;
    void OnLoadFailed() override;
    void OnDisplayed() override;
    void OnDisplayFailed() override;
    void OnHidden() override;
    void OnClicked() override {}
    void OnNotReady() override;
    void OnLoadRequested() override { SetStatus("Loading App Open Ad"); }
    void OnShowRequested() override;
};

/// A format that retries a failed load after 2 s, then 4 s, and then waits to be asked again.
class RetryingAd : public NetworkAd {
public:
    static constexpr int kMostRetries = 2;

    /// Consecutive failed loads.
    int retryAttempt = 0;

    using NetworkAd::NetworkAd;

protected:
    /// Seconds until the next retry after a failure, if any.
    [[nodiscard]] std::optional<float> NoteFailedLoad();
};

/// Shown between mission steps and before quitting a mission.
class AppLovinMaxInterstitial : public RetryingAd {
public:
    explicit AppLovinMaxInterstitial(std::string unitId);

private:
    void OnLoaded() override;
    void OnLoadFailed() override;
    void OnDisplayed() override;
    void OnDisplayFailed() override;
    void OnHidden() override;
    void OnLoadRequesting() override;
};

/// Revives the player on the death screen.
class AppLovinMaxRewarded : public RetryingAd {
public:
    explicit AppLovinMaxRewarded(std::string unitId);

private:
    void OnLoaded() override;
    void OnLoadFailed() override;
    void OnDisplayed() override;
    void OnDisplayFailed() override;
    void OnHidden() override;
    void OnRewardReceived() override { AdRewarded(); }
    void OnLoadRequested() override { SetStatus("Loading Rewarded"); }
};

} // namespace varnel
