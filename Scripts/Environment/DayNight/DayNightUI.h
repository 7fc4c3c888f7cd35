#pragma once

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/Slider.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Scripts/Environment/DayNight/DayNightManager.h"

namespace varnel {

/// A panel for trying out the clock: the time and the phase in its colour, a slider over the day, pause and resume,
/// a fast forward of four times the speed for five seconds, and dawn, noon, dusk and midnight. Every control is
/// optional. Without a DayNightManager in the scene it reports an error once and stays inert.
class DayNightUI : public Component {
public:
    static constexpr float kFastForwardSeconds = 5;
    static constexpr float kFastForwardFactor = 4;

    Handle<TextLabel> timeText;
    Handle<TextLabel> timeOfDayText;
    /// Over the 24 hours.
    Handle<Slider> timeSlider;
    Handle<Button> pauseButton;
    Handle<Button> resumeButton;
    Handle<Button> fastForwardButton;
    Handle<Button> dawnButton;
    Handle<Button> noonButton;
    Handle<Button> duskButton;
    Handle<Button> midnightButton;

    /// The colour the phase's name is shown in.
    [[nodiscard]] static Color PhaseColor(TimeOfDay phase);

    void SetTimeOfDay(float time);
    void TogglePause();
    void SetDayLength(float minutes);
    /// Presses while one runs lengthen it; the day length from before the first comes back after the last.
    void FastForward();

private:
    void Start() override;
    void Update() override;

    void Subscribe();
    void RefreshDisplay();
    void RefreshButtons() const;
    void OnSliderChanged(float value);
    Routine FastForwardRoutine();

    Handle<DayNightManager> dayNightManager;
    /// Set while the panel itself moves the slider, so that its refresh never sets the clock.
    bool isUpdatingUI = false;
    int _fastForwardsRunning = 0;
    float _dayLengthBeforeFastForward = 0;

    VARNEL_CLASS(DayNightUI, Component, timeText, timeOfDayText, timeSlider, pauseButton, resumeButton,
                 fastForwardButton, dawnButton, noonButton, duskButton, midnightButton, SetTimeOfDay, TogglePause,
                 SetDayLength, FastForward)
};

} // namespace varnel
