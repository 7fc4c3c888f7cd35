#pragma once

#include "Engine/UI/Graphics/TextLabel.h"
#include "Engine/UI/Menu.h"

namespace varnel {

/// Counts down in real seconds, so it runs while the game is paused.
class CountdownUI : public Component {
public:
    void SetCountdownValue(int value);
    /// Shows `duration`, then each lower number for a second, then calls `onComplete`; 0 or less completes at once,
    /// showing no number. The count stops when the object is deactivated.
    void StartCountdown(int duration, std::function<void()> onComplete);

private:
    Routine Countdown(int duration, std::function<void()> onComplete);

    Handle<TextLabel> _countdownText;

    VARNEL_CLASS(CountdownUI, Component, _countdownText)
};

/// The menu that the game starts behind. While its object is active the game is paused: time stands still, the second
/// music channel is muted and the pause event has said so. Resuming offers the app-open ad, then counts 3-2-1 and
/// closes the menu; from the moment the player resumes the menu takes no more input, and play never starts while an
/// ad is on the screen. Screens opened from here leave it active, so the game stays paused beneath them.
class MainMenu : public Menu<MainMenu> {
public:
    static constexpr int kCountdownSeconds = 3;

    /// Raised when the player resumes, before any ad.
    [[nodiscard]] static Event<>& OnResumePressed();

    void OnGameplayButtonClicked();
    /// Ends the running mission as a failure, saving nothing, then resumes.
    void OnAbortMissionClicked();
    void OnMissionButtonClicked() const;
    void OnAbilitiesButtonClicked() const;
    void OnSettingsButtonClicked() const;
    void OnAdTestButtonClicked() const;
    /// Asks the device's game services to sign the player in, reporting to nobody.
    void InitGPGS();
    /// Resumes, as the play button does.
    void OnBackPressed() override;

    [[nodiscard]] bool IsResuming() const { return _isResuming; }

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Shows the controls only while this menu is on top, so that its texts never show through a screen over it.
    void LateUpdate() override;
    void OnAppOpenAdClosed();
    void OnAppOpenAdFailedToShow() { OnAppOpenAdClosed(); }
    void DetachAdHandlers();
    void StartCountdownAfterAd();
    /// Closes this menu, whatever stands above it, once no ad is on the screen.
    Routine CloseWhenNoAdShows();
    void LockInput(bool isLocked) const;
    void ShowControls(bool isShown) const;

    Handle<CountdownUI> _countdownUI;
    /// Shown only while a mission runs.
    Handle<SceneObject> _abortMissionUI;
    /// Shown only while no mission runs.
    Handle<SceneObject> _missionSelectionUI;
    /// Shown only in the editor.
    Handle<SceneObject> _adTestUI;
    /// What the player presses; locked and hidden while resuming or covered by another screen.
    Handle<CanvasGroup> _controls;

    bool _isResuming = false;

    VARNEL_CLASS(MainMenu, MenuBase, _countdownUI, _abortMissionUI, _missionSelectionUI, _adTestUI, _controls,
                 OnGameplayButtonClicked, OnAbortMissionClicked, OnMissionButtonClicked, OnAbilitiesButtonClicked,
                 OnSettingsButtonClicked, OnAdTestButtonClicked, InitGPGS)
};

/// A bare screen that pauses the game while it is open. Nothing in the game opens it.
class PauseMenu : public Menu<PauseMenu> {
private:
    void OnEnable() override;
    void OnDisable() override;

    VARNEL_CLASS(PauseMenu, MenuBase)
};

} // namespace varnel
