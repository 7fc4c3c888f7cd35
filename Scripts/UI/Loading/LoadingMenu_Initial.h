#pragma once

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Engine/UI/Menu.h"

namespace varnel {

/// The screen over the game while the boot sequence signs in and loads: a spinner, a bar with its percentage and a
/// status line that cross-fades between steps. The sequence reaches it only through the static entry points, which do
/// nothing while no screen listens. On success it turns green and closes a second later, clearing the toasts; on
/// failure it opens InfoPopUpMenu with "Continue" and "Retry". Everything it animates runs on real time, so it works
/// over a paused game.
class LoadingMenu_Initial : public Menu<LoadingMenu_Initial> {
public:
    /// Shows the screen and starts loading with these actions.
    static void ShowLoading(std::function<void()> onCancel, std::function<void()> onRetry);
    static void UpdateStep(int step, std::string message);
    static void UpdateProgressStatic(float progress);
    static void CompleteLoading(bool success, std::string message);

    void StartLoading();
    void UpdateLoadingStep(int step, std::string message);
    /// 0..1.
    void UpdateProgress(float progress);
    void OnLoadingFinished(bool success, const std::string& message);
    void ShowFailurePanel(std::string_view errorMessage);
    void ShowFailurePopupMenu();
    void HideFailurePopupMenu();
    void OnRetryClicked();
    void OnCancelClicked();

    [[nodiscard]] bool IsLoading() const { return _isLoading; }
    [[nodiscard]] float CurrentProgress() const { return _currentProgress; }
    [[nodiscard]] float TargetProgress() const { return _targetProgress; }

private:
    struct Events {
        Event<int, std::string> OnLoadingStepChanged;
        Event<float> OnProgressChanged;
        Event<bool, std::string> OnLoadingComplete;
    };
    [[nodiscard]] static Events& Static() { return Service<Events>(); }

    void Awake() override;
    void Update() override;
    void InitializeUI();
    void ShowProgress(bool shown) const;

    Handle<Slider> _progressBar;
    Handle<TextLabel> _statusText;
    Handle<TextLabel> _progressText;
    Handle<SceneObject> _loadingSpinner;
    Handle<Button> _retryButton;
    Handle<Button> _cancelButton;
    Handle<TextLabel> _failureTitle;
    Handle<TextLabel> _failureMessage;
    /// Degrees a second, clockwise.
    float _spinnerRotationSpeed = 90;
    /// How fast the bar closes on its target, a share of the gap a second.
    float _progressUpdateSpeed = 2;
    /// Seconds of each half of the status cross-fade.
    float _textFadeDuration = 0.3f;
    /// Only their number counts: the steps of a whole boot.
    std::vector<std::string> _loadingSteps{"Initializing Google Play Games...",
                                           "Signing in to Firebase...",
                                           "Loading user data...",
                                           "Loading currencies...",
                                           "Loading skills...",
                                           "Loading missions...",
                                           "Finalizing setup..."};

    float _targetProgress = 0;
    float _currentProgress = 0;
    int _currentStep = 0;
    bool _isLoading = false;
    std::function<void()> _onCancel;
    std::function<void()> _onRetry;

    VARNEL_CLASS(LoadingMenu_Initial, MenuBase, _progressBar, _statusText, _progressText, _loadingSpinner, _retryButton,
                 _cancelButton, _failureTitle, _failureMessage, _spinnerRotationSpeed, _progressUpdateSpeed,
                 _textFadeDuration, _loadingSteps, OnRetryClicked, OnCancelClicked)
};

/// A plain busy overlay, shown while a purchase is on its way.
class LoadingMenu_Simple : public Menu<LoadingMenu_Simple> {
    VARNEL_CLASS(LoadingMenu_Simple, MenuBase)
};

} // namespace varnel
