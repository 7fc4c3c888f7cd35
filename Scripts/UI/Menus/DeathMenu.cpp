/*
 * Trades a rewarded ad for a revive and puts an interstitial before quitting. OnEnable asks for
 * both ads, whose answers arrive later as events. A revive runs from ShowRewardedAd through
 * OnAdRewarded to HandleAdReward; a quit runs from QuitMission through
 * OnInterstitialAdClosedForQuit to QuitMissionDirectly. When an ad is not ready or refuses to
 * show, both paths go on without it. The handlers sit on ads that the controller hands out, so
 * they outlast a closing of the menu and are removed in OnDestroy.
 */
#include "Scripts/UI/Menus/DeathMenu.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Scripts/Player/Character/Player.h"
#include "Scripts/Services/Ads/AppLovinMaxController.h"

namespace varnel {
namespace {

constexpr std::string_view kPlayerTag = "Player";

// Null without a controller, so callers test the result. The ad is looked up anew each time and no
// pointer to it is kept between calls.
AdBase* RewardedAd() {
    const Handle<AppLovinMaxController> controller = AppLovinMaxController::Instance();
    return controller ? controller->Rewarded() : nullptr;
}

AdBase* InterstitialAd() {
    const Handle<AppLovinMaxController> controller = AppLovinMaxController::Instance();
    return controller ? controller->Interstitial() : nullptr;
}

// Takes null as not ready, so a lookup can be passed straight in. An ad that is loaded but has
// already been shown is not ready either.
bool IsReady(const AdBase* ad) {
    return ad && ad->adLoaded && !ad->adShown;
}

} // namespace

VARNEL_REGISTER(DeathMenu)

void DeathMenu::OnEnable() {
    Log::Info("DeathMenu opened - loading rewarded ad");
    // The two calls also attach the handlers. With the flag off, no event of the rewarded ad
    // reaches this menu until LoadRewardedAd is called in some other way.
    if (_loadAdOnOpen) {
        LoadRewardedAd();
        LoadInterstitialAd();
    }
}

void DeathMenu::OnDisable() {
    Log::Info("DeathMenu closed");
}

void DeathMenu::OnDestroy() {
    // Names no method, so it takes off whatever this menu has attached, including the quit
    // handlers if the menu is destroyed while the quit's interstitial is still up.
    for (AdBase* ad : {RewardedAd(), InterstitialAd()})
        if (ad)
            for (Event<>* event :
                 {&ad->OnAdLoaded, &ad->OnAdFailedToLoad, &ad->OnAdClosed, &ad->OnAdRewarded, &ad->OnAdFailedToShow})
                event->Unsubscribe(this);
}

void DeathMenu::LoadRewardedAd() {
    AdBase* ad = RewardedAd();
    if (!ad) {
        Log::Warning("AppLovinMaxController or Rewarded ad not found - cannot load rewarded ad");
        return;
    }
    // Attached before the request, so that an answer given during the call itself is not missed.
    ad->OnAdLoaded.Subscribe(this, &DeathMenu::OnAdLoaded);
    ad->OnAdFailedToLoad.Subscribe(this, &DeathMenu::OnAdFailedToLoad);
    ad->OnAdClosed.Subscribe(this, &DeathMenu::OnAdClosed);
    ad->OnAdRewarded.Subscribe(this, &DeathMenu::OnAdRewarded);
    ad->RequestAndLoadAd();
    Log::Info("Requesting rewarded ad for DeathMenu");
}

void DeathMenu::LoadInterstitialAd() {
    AdBase* ad = InterstitialAd();
    if (!ad) {
        Log::Warning("AppLovinMaxController or Interstitial ad not found - cannot load interstitial ad");
        return;
    }
    // These three only log. What ends the mission is attached in ShowInterstitialAdAndQuit, so an
    // interstitial that closes at another time does not quit.
    ad->OnAdLoaded.Subscribe(this, &DeathMenu::OnInterstitialAdLoaded);
    ad->OnAdFailedToLoad.Subscribe(this, &DeathMenu::OnInterstitialAdFailedToLoad);
    ad->OnAdClosed.Subscribe(this, &DeathMenu::OnInterstitialAdClosed);
    ad->RequestAndLoadAd();
    Log::Info("Requesting interstitial ad for DeathMenu");
}

bool DeathMenu::IsAdReady() const {
    return IsReady(RewardedAd());
}

void DeathMenu::OnAdLoaded() {
    Log::Info("Rewarded ad loaded for DeathMenu");
    if (_autoShowAdOnOpen)
        ShowRewardedAd();
}

void DeathMenu::OnAdFailedToLoad() {
    // The menu stays as it is: with no ad loaded, the revive button still revives, through the
    // fallback in ShowRewardedAd.
    Log::Warning("Rewarded ad failed to load for DeathMenu");
}

void DeathMenu::OnAdClosed() {
    // Closing the ad earns nothing by itself; the revive hangs on OnAdRewarded alone.
    Log::Info("Rewarded ad closed for DeathMenu");
}

void DeathMenu::OnAdRewarded() {
    Log::Info("User rewarded for watching ad in DeathMenu");
    HandleAdReward();
}

void DeathMenu::OnInterstitialAdLoaded() {
    Log::Info("Interstitial ad loaded for DeathMenu");
}

void DeathMenu::OnInterstitialAdFailedToLoad() {
    Log::Warning("Interstitial ad failed to load for DeathMenu");
}

void DeathMenu::OnInterstitialAdClosed() {
    Log::Info("Interstitial ad closed for DeathMenu");
}

void DeathMenu::ShowRewardedAd() {
    AdBase* ad = RewardedAd();
    // Without an ad to watch the revive is given all the same: a failing ad network must not end the player's run.
    if (!IsReady(ad)) {
        Log::Warning("Cannot show rewarded ad - ad not loaded or already shown");
        HandleAdReward();
        return;
    }
    // True means the ad is on its way, and the revive now waits for OnAdRewarded. On false the
    // revive is given at once.
    if (ad->ShowAd()) {
        Log::Info("Showing rewarded ad from DeathMenu");
        return;
    }
    Log::Warning("Failed to show rewarded ad - ad may not be ready");
    HandleAdReward();
}

// Reached from OnAdRewarded and from both fallbacks of ShowRewardedAd, so an override covers
// revives that were earned and those given without an ad.
void DeathMenu::HandleAdReward() {
    Log::Info("Handling ad reward - reviving player");
    const Handle<SceneObject> playerObject = Scenes().FindWithTag(kPlayerTag);
    const Handle<Player> player = playerObject ? playerObject->GetComponent<Player>() : nullptr;
    if (!player) {
        Log::Error("Player component not found on player transform");
        return;
    }
    player->ResetHealth();
    Log::Info("Player revived successfully after watching ad");
    Close();
}

void DeathMenu::QuitMission() {
    Log::Info("Quit mission called from DeathMenu");
    if (!IsReady(InterstitialAd())) {
        Log::Info("No interstitial ad ready or disabled, quitting mission directly");
        QuitMissionDirectly();
        return;
    }
    Log::Info("Showing interstitial ad before quitting mission");
    ShowInterstitialAdAndQuit();
}

void DeathMenu::ShowInterstitialAdAndQuit() {
    AdBase* ad = InterstitialAd();
    if (!ad) {
        Log::Warning("Cannot show interstitial ad - controller or ad not available");
        QuitMissionDirectly();
        return;
    }
    // Attached for this one showing, and before ShowAd, so that a close or failure reported from
    // within the call is heard.
    ad->OnAdClosed.Subscribe(this, &DeathMenu::OnInterstitialAdClosedForQuit);
    ad->OnAdFailedToShow.Subscribe(this, &DeathMenu::OnInterstitialAdClosedForQuit);
    if (ad->ShowAd())
        return;
    Log::Warning("Failed to show interstitial ad, quitting mission directly");
    // Left attached, they would end a mission the next time the interstitial closed.
    DetachQuitHandlers();
    QuitMissionDirectly();
}

void DeathMenu::OnInterstitialAdClosedForQuit() {
    Log::Info("Interstitial ad closed, now quitting mission");
    // Taken off first, so that one showing quits once even if the ad reports both a failure and a
    // close.
    DetachQuitHandlers();
    QuitMissionDirectly();
}

void DeathMenu::DetachQuitHandlers() {
    if (AdBase* ad = InterstitialAd()) {
        // Names the method, unlike OnDestroy, so that OnInterstitialAdClosed stays attached.
        ad->OnAdClosed.Unsubscribe(this, &DeathMenu::OnInterstitialAdClosedForQuit);
        ad->OnAdFailedToShow.Unsubscribe(this, &DeathMenu::OnInterstitialAdClosedForQuit);
    }
}

void DeathMenu::QuitMissionDirectly() {
    if (const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance()) {
        runner->EndMission(false);
    } else {
        // Between missions there is nothing to end, and nothing else would bring the player back.
        Log::Info("No MissionSequenceRunner found in scene; reviving the player");
        const Handle<SceneObject> playerObject = Scenes().FindWithTag(kPlayerTag);
        if (const Handle<Player> player = playerObject ? playerObject->GetComponent<Player>() : nullptr)
            player->ResetHealth();
    }
    // Closes in either case, even when no player was found, whereas HandleAdReward then stays
    // open.
    Close();
}

void DeathMenu::Close() {
    Menus().Dismiss(*this);
}

} // namespace varnel
