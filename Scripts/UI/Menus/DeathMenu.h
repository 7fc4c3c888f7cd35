#pragma once

#include "Engine/UI/Menu.h"

namespace varnel {

class AdBase;

/// Offered when the player dies: watch a rewarded ad to be revived on the spot, or quit the mission, after an
/// interstitial when one is ready. Opening it asks for both ads. It does not pause the game. Each handler is attached
/// to each ad event at most once, however often the screen opens, and all go with the screen.
class DeathMenu : public Menu<DeathMenu> {
public:
    /// Bound to the revive button. Without a ready ad it only warns.
    void ShowRewardedAd();
    /// Bound to the quit button.
    void QuitMission();

    void LoadRewardedAd();
    void LoadInterstitialAd();
    /// The rewarded ad exists, is loaded and not yet shown.
    [[nodiscard]] bool IsAdReady() const;
    void ReloadAd() { LoadRewardedAd(); }

protected:
    /// Revives the player and closes the screen; without a player it logs an error and stays open.
    virtual void HandleAdReward();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnAdLoaded();
    void OnAdFailedToLoad();
    void OnAdClosed();
    void OnAdRewarded();
    void OnInterstitialAdLoaded();
    void OnInterstitialAdFailedToLoad();
    void OnInterstitialAdClosed();
    /// The quit's interstitial has closed or failed to show: either way the quit goes on.
    void OnInterstitialAdClosedForQuit();
    void DetachQuitHandlers();

    void ShowInterstitialAdAndQuit();
    /// Ends the running mission as a failure; with none, revives the player so that nobody is left dead.
    void QuitMissionDirectly();
    void Close();

    /// Asks for both ads when the screen opens.
    bool _loadAdOnOpen = true;
    /// Shows the rewarded ad as soon as it has loaded.
    bool _autoShowAdOnOpen = false;

    VARNEL_CLASS(DeathMenu, MenuBase, _loadAdOnOpen, _autoShowAdOnOpen, ShowRewardedAd, QuitMission)
};

} // namespace varnel
