/*
 * Shows loading progress and the choices after a failure. Progress is reported through static
 * functions that raise shared events; an awake screen subscribes to them and turns them into a
 * status text and a target, towards which Update eases the bar. A finish report either shows
 * success briefly and hides the screen, or opens the failure panel together with a pop-up. Retry
 * and cancel from either place go through the same two handlers, which call the callbacks stored
 * by ShowLoading.
 */
#include "Scripts/UI/Loading/LoadingMenu_Initial.h"

#include "Engine/Loop/Routines.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/UI/Loading/InfoPopUpMenu.h"
#include "Scripts/UI/Overlays/NotificationManagerUI.h"

#include <cmath>

namespace varnel {
namespace {

constexpr float kSuccessSeconds = 1;
constexpr Color kSucceededColor{0, 1, 0, 1};
constexpr std::string_view kFailureTitle = "Initialization Failed";
constexpr std::string_view kPopupTitle = "Play Games Sign In Failed";
constexpr std::string_view kPopupText = "Google Play Games Services is required to save and load your game progress. "
                                        "If you're not signed in, your progress won't be saved.";

std::string Percent(float progress) {
    // nearbyint rounds halves to even in the default rounding mode: 0.125 gives 12%, 0.375 gives
    // 38%.
    return fmt::format("{}%", static_cast<int>(std::nearbyint(progress * 100)));
}

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

template <class T>
void SetShown(const Handle<T>& component, bool shown) {
    if (component)
        component->Owner().SetActive(shown);
}

} // namespace

VARNEL_REGISTER(LoadingMenu_Initial)
VARNEL_REGISTER(LoadingMenu_Simple)

void LoadingMenu_Initial::ShowLoading(std::function<void()> onCancel, std::function<void()> onRetry) {
    if (const Handle<LoadingMenu_Initial> screen = Show()) {
        screen->_onCancel = std::move(onCancel);
        screen->_onRetry = std::move(onRetry);
        screen->StartLoading();
    }
}

void LoadingMenu_Initial::UpdateStep(int step, std::string message) {
    // A report made while nothing is subscribed is dropped, not stored for a screen that opens
    // later.
    if (Static().OnLoadingStepChanged.HasSubscribers())
        Static().OnLoadingStepChanged.RaiseGuarded(step, std::move(message));
}

void LoadingMenu_Initial::UpdateProgressStatic(float progress) {
    if (Static().OnProgressChanged.HasSubscribers())
        Static().OnProgressChanged.RaiseGuarded(progress);
}

void LoadingMenu_Initial::CompleteLoading(bool success, std::string message) {
    if (Static().OnLoadingComplete.HasSubscribers())
        Static().OnLoadingComplete.RaiseGuarded(success, std::move(message));
}

void LoadingMenu_Initial::Awake() {
    InitializeUI();
}

void LoadingMenu_Initial::InitializeUI() {
    if (_progressBar) {
        _progressBar->SetRange(0, 1);
        _progressBar->SetValue(0);
    }
    if (_statusText)
        _statusText->SetText("Preparing...");
    if (_progressText)
        _progressText->SetText("0%");
    if (_retryButton) {
        _retryButton->OnClick.Subscribe(this, [this] { OnRetryClicked(); });
        SetShown(_retryButton, false);
    }
    if (_cancelButton)
        _cancelButton->OnClick.Subscribe(this, [this] { OnCancelClicked(); });
    if (_failureTitle)
        _failureTitle->SetText(kFailureTitle);
    if (_failureMessage)
        _failureMessage->SetText("");
    // The subscriptions end with the screen.
    Static().OnLoadingStepChanged.Subscribe(
        this, [this](int step, std::string message) { UpdateLoadingStep(step, std::move(message)); });
    Static().OnProgressChanged.Subscribe(this, [this](float progress) { UpdateProgress(progress); });
    Static().OnLoadingComplete.Subscribe(
        this, [this](bool success, const std::string& message) { OnLoadingFinished(success, message); });
}

void LoadingMenu_Initial::ShowProgress(bool shown) const {
    SetShown(_loadingSpinner, shown);
    SetShown(_progressBar, shown);
    SetShown(_progressText, shown);
    SetShown(_statusText, shown);
}

void LoadingMenu_Initial::StartLoading() {
    _targetProgress = 0;
    _currentProgress = 0;
    _isLoading = true;
    _currentStep = 0;
    // Stops the delayed hide of an earlier success, which would otherwise close the screen during
    // the new run.
    StopRoutines(*this);
    ShowProgress(true);
    if (_progressBar)
        _progressBar->SetValue(0);
    if (_progressText)
        _progressText->SetText("0%");
    if (_statusText)
        _statusText->color = Colors::kWhite;
    SetShown(_retryButton, false);
    SetShown(_failureTitle, false);
    if (_failureMessage)
        _failureMessage->SetText("");
    SetShown(_cancelButton, true);
    if (_cancelButton)
        _cancelButton->interactable = true;
    UpdateLoadingStep(0, "Starting initialization...");
}

void LoadingMenu_Initial::UpdateLoadingStep(int step, std::string message) {
    _currentStep = step;
    if (_statusText) {
        TextLabel& status = *_statusText;
        // The old text fades out before the new one replaces it and fades in. Real time keeps this
        // going while game time is paused.
        TweenFade(status, 0, _textFadeDuration).UseRealTime().OnComplete([this, message = std::move(message)] {
            if (!_statusText)
                return;
            _statusText->SetText(message);
            TweenFade(*_statusText, 1, _textFadeDuration).UseRealTime();
        });
    }
    // With four steps, step 1 aims at 0.25 and step 3 at 0.75. A step number of 4 or more leaves
    // the target alone, so full progress comes only from UpdateProgress or a successful finish.
    // The second check keeps a negative step with an empty list from dividing by zero.
    const int steps = std::ssize(_loadingSteps);
    if (step < steps && steps > 0)
        _targetProgress = std::clamp(static_cast<float>(step) / static_cast<float>(steps), 0.0f, 1.0f);
}

void LoadingMenu_Initial::UpdateProgress(float progress) {
    _targetProgress = std::clamp(progress, 0.0f, 1.0f);
}

void LoadingMenu_Initial::Update() {
    if (!_isLoading)
        return;
    const float delta = Time::RealDelta();
    if (_loadingSpinner)
        _loadingSpinner->SetLocalRotation(_loadingSpinner->LocalRotation() *
                                          AngleAxis(-_spinnerRotationSpeed * delta, kForward));
    // Each frame covers a share of the remaining gap, so the bar slows as it nears the target. At
    // a speed of 5 and a frame of 0.02 s the share is 0.1, taking 0.2 to 0.25 when the target is
    // 0.7. The clamp makes a long frame land on the target instead of passing it.
    _currentProgress += (_targetProgress - _currentProgress) * std::clamp(_progressUpdateSpeed * delta, 0.0f, 1.0f);
    if (_progressBar)
        _progressBar->SetValue(_currentProgress);
    if (_progressText)
        _progressText->SetText(Percent(_currentProgress));
}

void LoadingMenu_Initial::OnLoadingFinished(bool success, const std::string& message) {
    _isLoading = false;
    if (!success)
        return ShowFailurePanel(message);
    _targetProgress = 1;
    _currentProgress = 1;
    if (_progressBar)
        _progressBar->SetValue(1);
    if (_progressText)
        _progressText->SetText(Percent(1));
    if (_statusText) {
        // A step's fade may still be running, and its completion would put the step's message back
        // over this one.
        KillTweens(*_statusText);
        _statusText->SetText("Loading complete!");
        _statusText->color = kSucceededColor;
    }
    // The screen goes in as a parameter because a coroutine keeps its parameters in its own frame,
    // while a capture would go with the temporary lambda. The handle is tested after the wait, as
    // the screen may be gone by then.
    StartRoutine([](Handle<LoadingMenu_Initial> self) -> Routine {
        co_await RealSeconds(kSuccessSeconds);
        if (const Handle<NotificationManagerUI> notifications = NotificationManagerUI::Existing())
            notifications->ClearAllNotifications();
        if (self)
            Hide();
    }(this));
}

void LoadingMenu_Initial::ShowFailurePanel(std::string_view errorMessage) {
    ShowProgress(false);
    ShowFailurePopupMenu();
    SetShown(_failureTitle, true);
    if (_failureMessage)
        _failureMessage->SetText(errorMessage);
    SetShown(_retryButton, true);
    SetShown(_cancelButton, true);
    if (_cancelButton)
        _cancelButton->interactable = true;
}

void LoadingMenu_Initial::ShowFailurePopupMenu() {
    const Handle<InfoPopUpMenu> popup = InfoPopUpMenu::Show();
    if (!popup)
        return;
    // The pop-up is a separate screen and may outlive this one, so its buttons hold handles and
    // test them. "Continue" takes the cancel path and "Retry" the retry path, as the panel's own
    // buttons do.
    popup->Setup(kPopupTitle, kPopupText,
                 {{"Continue",
                   [self = Handle<LoadingMenu_Initial>(this)] {
                       if (self)
                           self->OnCancelClicked();
                   }},
                  {"Retry", [self = Handle<LoadingMenu_Initial>(this)] {
                       if (self)
                           self->OnRetryClicked();
                   }}});
}

void LoadingMenu_Initial::HideFailurePopupMenu() {
    InfoPopUpMenu::Hide();
}

void LoadingMenu_Initial::OnRetryClicked() {
    HideFailurePopupMenu();
    if (_onRetry)
        _onRetry();
    StartLoading();
}

void LoadingMenu_Initial::OnCancelClicked() {
    HideFailurePopupMenu();
    // Only the display stops here; ending the work itself is up to the callback, which runs before
    // the screen hides.
    _isLoading = false;
    if (_onCancel)
        _onCancel();
    Hide();
}

} // namespace varnel
