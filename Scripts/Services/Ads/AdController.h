#pragma once

#include "Engine/Loop/World.h"
#include "Engine/Objects/Event.h"

namespace varnel {

/// One ad format. Callers subscribe to its events before ShowAd and unsubscribe when it closes or fails. So far no
/// ad network is linked, so nothing ever loads.
class AdBase : public Object {
public:
    Event<> OnAdClosed;
    Event<> OnAdFailedToShow;

    [[nodiscard]] bool IsAdLoaded() const { return _isLoaded; }
    /// Asks the network for an ad; IsAdLoaded tells when one is there.
    void LoadAd() {}
    /// False, showing nothing, while no ad is loaded.
    bool ShowAd();

private:
    bool _isLoaded = false;
};

/// The ad formats of the game, one per world.
class AdController {
public:
    [[nodiscard]] static AdController& Instance() { return Service<AdController>(); }

    /// The player bought the game free of ads: nothing loads or shows.
    bool NoAds = false;

    [[nodiscard]] AdBase& Interstitial() { return _interstitial; }

private:
    AdBase _interstitial;
};

} // namespace varnel
