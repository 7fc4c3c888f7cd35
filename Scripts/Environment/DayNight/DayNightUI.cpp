/*
 * Connects the debug panel's controls to the scene's day-night clock in both directions. Start
 * finds the manager, sets up the slider and buttons and only then subscribes; from there clicks
 * and slider moves go to the manager, while its time event and each Update bring the current time
 * back to the texts and slider. Since the slider is both input and display, isUpdatingUI tells the
 * two apart. The clock's own state stays in the manager, apart from the day length kept during a
 * fast forward.
 */
#include "Scripts/Environment/DayNight/DayNightUI.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Waits.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {
namespace {

constexpr float kHoursPerDay = 24;
constexpr float kDawn = 6;
constexpr float kNoon = 12;
constexpr float kDusk = 18;
constexpr float kMidnight = 0;

} // namespace

VARNEL_REGISTER(DayNightUI)

Color DayNightUI::PhaseColor(TimeOfDay phase) {
    switch (phase) {
    // Channels are written as bytes over 255: 235 becomes about 0.92 and 4 about 0.016.
    case TimeOfDay::Day: return {1, 235.0f / 255, 4.0f / 255, 1};
    case TimeOfDay::Night: return {0, 0, 1, 1};
    case TimeOfDay::Sunrise: return {1, 165.0f / 255, 0, 1};
    case TimeOfDay::Sunset: return {1, 0, 0, 1};
    }
    return {1, 1, 1, 1};
}

void DayNightUI::Start() {
    dayNightManager = Scenes().FindComponent<DayNightManager>();
    // Leaving here skips Subscribe, so no control reacts, and the empty handle turns the public
    // methods into no-ops.
    if (!dayNightManager)
        return Log::Error("DayNightUI: No DayNightManager found in the scene!");
    if (timeSlider) {
        timeSlider->SetRange(0, kHoursPerDay);
        isUpdatingUI = true;
        timeSlider->SetValue(dayNightManager->CurrentTime());
        isUpdatingUI = false;
    }
    RefreshButtons();
    Subscribe();
}

// Needs a manager, which Start has checked. Called once, as a second call would register the
// handlers again.
void DayNightUI::Subscribe() {
    if (timeSlider)
        timeSlider->OnValueChanged.Subscribe(this, &DayNightUI::OnSliderChanged);
    const auto onClick = [this](const Handle<Button>& button, auto action) {
        if (button)
            button->OnClick.Subscribe(this, action);
    };
    onClick(pauseButton, [this] {
        if (!dayNightManager)
            return;
        dayNightManager->PauseTime();
        // Buttons are refreshed only where the panel itself changes the pause, as Update does not
        // touch them. A pause made directly on the manager shows here after the next refresh of
        // the buttons.
        RefreshButtons();
    });
    onClick(resumeButton, [this] {
        if (!dayNightManager)
            return;
        dayNightManager->ResumeTime();
        RefreshButtons();
    });
    onClick(fastForwardButton, [this] { FastForward(); });
    onClick(dawnButton, [this] { SetTimeOfDay(kDawn); });
    onClick(noonButton, [this] { SetTimeOfDay(kNoon); });
    onClick(duskButton, [this] { SetTimeOfDay(kDusk); });
    onClick(midnightButton, [this] { SetTimeOfDay(kMidnight); });
    dayNightManager->onTimeChanged.Subscribe(this, [this] { RefreshDisplay(); });
    dayNightManager->onDayStart.Subscribe(this, [] { Log::Info("Day has started!"); });
    dayNightManager->onNightStart.Subscribe(this, [] { Log::Info("Night has started!"); });
    dayNightManager->onSunriseStart.Subscribe(this, [] { Log::Info("Sunrise has started!"); });
    dayNightManager->onSunsetStart.Subscribe(this, [] { Log::Info("Sunset has started!"); });
}

void DayNightUI::Update() {
    if (dayNightManager && !isUpdatingUI)
        RefreshDisplay();
}

void DayNightUI::RefreshDisplay() {
    if (!dayNightManager)
        return;
    if (timeText)
        timeText->SetText(dayNightManager->GetTimeString());
    if (timeOfDayText) {
        const TimeOfDay phase = dayNightManager->CurrentTimeOfDay();
        timeOfDayText->SetText(EnumName(phase));
        timeOfDayText->color = PhaseColor(phase);
    }
    if (timeSlider) {
        // Without the flag, a change notification from this call would pass through
        // OnSliderChanged and set the clock to the time it has just reported.
        isUpdatingUI = true;
        timeSlider->SetValue(dayNightManager->CurrentTime());
        isUpdatingUI = false;
    }
}

// Reads the manager without a check, so each caller tests the handle first. Exactly one of the two
// buttons can be pressed at a time.
void DayNightUI::RefreshButtons() const {
    const bool isPaused = dayNightManager->settings.isPaused;
    if (pauseButton)
        pauseButton->interactable = !isPaused;
    if (resumeButton)
        resumeButton->interactable = isPaused;
}

void DayNightUI::OnSliderChanged(float value) {
    if (!isUpdatingUI)
        SetTimeOfDay(value);
}

void DayNightUI::SetTimeOfDay(float time) {
    if (dayNightManager)
        dayNightManager->SetTime(time);
}

void DayNightUI::TogglePause() {
    if (!dayNightManager)
        return;
    dayNightManager->TogglePause();
    RefreshButtons();
}

void DayNightUI::SetDayLength(float minutes) {
    if (dayNightManager)
        dayNightManager->SetDayLength(minutes);
}

void DayNightUI::FastForward() {
    if (dayNightManager)
        StartRoutine(FastForwardRoutine());
}

// Only the first of overlapping runs stores and divides the length. With 24 minutes, a press gives
// 6; a second press three seconds later leaves 6 and raises the count to 2. The first run ends at
// five seconds, the second at eight, and only then does 24 return.
Routine DayNightUI::FastForwardRoutine() {
    if (_fastForwardsRunning++ == 0) {
        _dayLengthBeforeFastForward = dayNightManager->settings.dayLengthInMinutes;
        dayNightManager->SetDayLength(_dayLengthBeforeFastForward / kFastForwardFactor);
    }
    // Also when the routine is stopped early, with the panel's object.
    struct Restore {
        Handle<DayNightUI> ui;
        ~Restore() {
            // The order of the tests matters: the count is lowered only while the panel exists,
            // and before the manager is looked at.
            if (ui && --ui->_fastForwardsRunning == 0 && ui->dayNightManager)
                ui->dayNightManager->SetDayLength(ui->_dayLengthBeforeFastForward);
        }
    } restore{*this};
    co_await Seconds(kFastForwardSeconds);
}

} // namespace varnel
