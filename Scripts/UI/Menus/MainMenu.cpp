/*
 * Holds the game paused while the main menu is active and leads the player back into play.
 * OnEnable stops time and mutes the music, and OnDisable undoes both. Resuming runs in steps:
 * OnGameplayButtonClicked locks the controls and offers the app-open ad, StartCountdownAfterAd
 * counts down, and CloseWhenNoAdShows dismisses the menu. _isResuming is set through all of these
 * steps and keeps a second press from starting them again.
 */
#include "Scripts/UI/Menus/MainMenu.h"

#include "Engine/Ads/AdScreens.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Loop/Waits.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Scripts/Services/Ads/AppLovinMaxController.h"
#include "Scripts/Services/Cloud/GPGSBootstrap.h"
#include "Scripts/UI/Menus/AbilitiesMenu.h"
#include "Scripts/UI/Menus/AdTestUI.h"
#include "Scripts/UI/Menus/MissionMenu.h"
#include "Scripts/UI/Settings/SettingsMenu.h"

namespace varnel {
namespace {

constexpr float kSecondsPerCount = 1;

AdBase* AppOpenAd() {
    const Handle<AppLovinMaxController> controller = AppLovinMaxController::Instance();
    return controller ? controller->AppOpen() : nullptr;
}

// Without a card there is no ad on screen. Only the card object's own active flag is read, not its
// parents'.
bool IsAdOnScreen() {
    const Handle<AdCard> card = AdCard::Instance();
    return card && card->Owner().IsActiveSelf();
}

// Serves both directions, so that the mute and the pause event change together.
void HoldSound(bool isPaused) {
    AudioManager::Instance().MuteBGM2(isPaused, true);
    StaticVariables::InvokeGamePauseStateChanged(isPaused);
}

} // namespace

VARNEL_REGISTER(CountdownUI)
VARNEL_REGISTER(MainMenu)
VARNEL_REGISTER(PauseMenu)

void CountdownUI::SetCountdownValue(int value) {
    if (_countdownText)
        _countdownText->SetText(std::to_string(value));
}

void CountdownUI::StartCountdown(int duration, std::function<void()> onComplete) {
    if (duration > 0)
        SetCountdownValue(duration);
    StartRoutine(Countdown(duration, std::move(onComplete)));
}

Routine CountdownUI::Countdown(int duration, std::function<void()> onComplete) {
    for (int i = duration; i > 0; --i) {
        SetCountdownValue(i);
        // Must be real time: MainMenu holds the time scale at 0, where a scaled wait would never
        // end. A count from 3 shows 3, 2 and 1 and completes after three seconds, without ever
        // showing 0.
        co_await RealSeconds(kSecondsPerCount);
    }
    if (onComplete)
        onComplete();
}

Event<>& MainMenu::OnResumePressed() {
    return StaticVariables::OnResumePressed();
}

void MainMenu::OnEnable() {
    if (_countdownUI)
        _countdownUI->Owner().SetActive(false);
    Log::Info("Menu opened");
    _isResuming = false;
    LockInput(false);
    HoldSound(true);
    // Read once per opening, so a mission that starts or ends while the menu is open changes these
    // two objects only at the next opening.
    const bool isMissionRunning = static_cast<bool>(MissionSequenceRunner::Instance());
    if (_abortMissionUI)
        _abortMissionUI->SetActive(isMissionRunning);
    if (_missionSelectionUI)
        _missionSelectionUI->SetActive(!isMissionRunning);
    if (_adTestUI)
        _adTestUI->SetActive(World::IsEditor());
    Time::SetScale(0);
}

void MainMenu::OnDisable() {
    Log::Info("Menu closed");
    // An ad that closes after the menu has gone must not start a countdown.
    DetachAdHandlers();
    _isResuming = false;
    HoldSound(false);
    // Play goes on at normal speed, whatever the scale was before the menu opened.
    Time::SetScale(1);
}

void MainMenu::LateUpdate() {
    const Handle<MenuBase> top = Menus().Top();
    // Set anew each frame, since other screens come and go above this one without telling it. It
    // agrees with LockInput, because _isResuming is set before the lock.
    ShowControls(!_isResuming && top.Get() == this);
}

void MainMenu::OnGameplayButtonClicked() {
    // The first press passes and sets the flag; a second one, or the back key during the ad or the
    // countdown, ends here.
    if (std::exchange(_isResuming, true))
        return;
    LockInput(true);
    if (_countdownUI) {
        _countdownUI->Owner().SetActive(true);
        // Puts the 3 up already, while the count itself starts only after the ad.
        _countdownUI->SetCountdownValue(kCountdownSeconds);
    }
    OnResumePressed().Raise();
    if (AdBase* ad = AppOpenAd()) {
        ad->OnAdClosed.Subscribe(this, &MainMenu::OnAppOpenAdClosed);
        ad->OnAdFailedToShow.Subscribe(this, &MainMenu::OnAppOpenAdFailedToShow);
        if (ad->ShowAd())
            return;
        // The ad refused to show, so its events must not start a second countdown later.
        DetachAdHandlers();
    }
    StartCountdownAfterAd();
}

void MainMenu::OnAbortMissionClicked() {
    // Once the player is resuming, a late press must not end the mission.
    if (_isResuming)
        return;
    if (const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance())
        runner->EndMission(false);
    OnGameplayButtonClicked();
}

void MainMenu::OnMissionButtonClicked() const {
    // Tested here as well as in LockInput, which does nothing when _controls is not set. The same
    // holds for the buttons below.
    if (!_isResuming)
        MissionMenu::Show();
}

void MainMenu::OnAbilitiesButtonClicked() const {
    if (!_isResuming)
        AbilitiesMenu::Show();
}

void MainMenu::OnSettingsButtonClicked() const {
    if (!_isResuming)
        SettingsMenu::Show();
}

void MainMenu::OnAdTestButtonClicked() const {
    if (!_isResuming && World::IsEditor())
        AdTestUI::Show();
}

void MainMenu::InitGPGS() {
    GPGSBootstrap::Instance().InitializeGPGS(nullptr);
}

void MainMenu::OnBackPressed() {
    OnGameplayButtonClicked();
}

void MainMenu::OnAppOpenAdClosed() {
    // Close and failure both lead here, so the handlers go first: one showing starts at most one
    // countdown.
    DetachAdHandlers();
    if (_isResuming)
        StartCountdownAfterAd();
}

void MainMenu::DetachAdHandlers() {
    if (AdBase* ad = AppOpenAd()) {
        ad->OnAdClosed.Unsubscribe(this, &MainMenu::OnAppOpenAdClosed);
        ad->OnAdFailedToShow.Unsubscribe(this, &MainMenu::OnAppOpenAdFailedToShow);
    }
}

void MainMenu::StartCountdownAfterAd() {
    if (!_countdownUI) {
        StartRoutine(CloseWhenNoAdShows());
        return;
    }
    // Deactivating the object stops a count, so it has to be active before the count begins.
    _countdownUI->Owner().SetActive(true);
    // Holds a handle and not a bare pointer, so that a menu destroyed during the count is found
    // empty and skipped.
    _countdownUI->StartCountdown(kCountdownSeconds, [menu = Handle<MainMenu>(this)] {
        Log::Info("Countdown finished");
        if (menu)
            menu->StartRoutine(menu->CloseWhenNoAdShows());
    });
}

Routine MainMenu::CloseWhenNoAdShows() {
    // Dismissing the menu sets time running again, so it waits until no ad covers the game.
    co_await Until([] { return !IsAdOnScreen(); });
    Menus().Dismiss(*this);
}

void MainMenu::LockInput(bool isLocked) const {
    // LateUpdate changes only the alpha, so pointers stay locked from the resume until OnEnable
    // unlocks them.
    if (_controls)
        _controls->takesPointers = !isLocked;
    ShowControls(!isLocked);
}

void MainMenu::ShowControls(bool isShown) const {
    if (_controls)
        _controls->SetAlpha(isShown ? 1.0f : 0.0f);
}

void PauseMenu::OnEnable() {
    Time::SetScale(0);
}

void PauseMenu::OnDisable() {
    Time::SetScale(1);
}

} // namespace varnel
