#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

/// Asks the player's consent to ads on the game's first frame, unless an earlier answer is kept, and then starts
/// the ad network when the answer allows ads. Nothing waits for it: play goes on whatever the answer.
class ConsentManager : public Component {
public:
    /// Starts the ad network, which refuses while consent does not allow ads.
    void InitializeMobileAds();

protected:
    /// Once the network has started.
    virtual void OnAdsInitialized();

private:
    void Start() override;
    void OnConsentGathered();

    VARNEL_CLASS(ConsentManager, Component, InitializeMobileAds)
};

} // namespace varnel
