#pragma once

#include "Engine/UI/Menu.h"
#include "Scripts/UI/Settings/CustomToggle.h"

namespace varnel {

/// Whether the player may be offered the form that changes the ads consent.
VARNEL_DEFINE_ENUM(PrivacyOptionsRequirement, Unknown, NotRequired, Required)

/// Frame rate, time of day and quality as rows of radio toggles, the privacy form and quitting. Every opening selects
/// the saved values again, which applies and saves them; every press goes straight to SettingsManager.
class SettingsMenu : public Menu<SettingsMenu> {
public:
    static constexpr int kQualityToggles = 4;

    void UpdatePrivacyButton();
    void SetupFPSToggles();
    /// Leaves the row alone, with a warning, when the scenes have no DayNightManager.
    void SetupDayNightToggles();
    /// Hides the toggles of levels that the quality table lacks.
    void SetupQualityToggles();
    void ShowPrivacyOptionsForm();
    void QuitGame();

    /// Required once the player has answered, so that there is an answer to change.
    [[nodiscard]] static PrivacyOptionsRequirement PrivacyRequirement();

private:
    void OnEnable() override;
    /// Replaces the toggle's settings action, so that each toggle carries one however often the screen opens.
    void OnToggleOn(CustomToggle& toggle, std::function<void()> action);

    Handle<Button> _privacyButton;
    Handle<CustomToggleGroup> _fpsToggleGroup;
    Handle<CustomToggle> _30fps;
    Handle<CustomToggle> _60fps;
    Handle<CustomToggle> _120fps;
    Handle<CustomToggleGroup> _dayNightToggleGroup;
    Handle<CustomToggle> _dayToggle;
    Handle<CustomToggle> _nightToggle;
    // NOLINTBEGIN(bugprone-reserved-identifier): the content names these fields
    Handle<CustomToggle> _SunriseToggle;
    Handle<CustomToggle> _SunsetToggle;
    // NOLINTEND(bugprone-reserved-identifier)
    Handle<CustomToggleGroup> _qualityToggleGroup;
    Handle<CustomToggle> _lowQuality;
    Handle<CustomToggle> _mediumQuality;
    Handle<CustomToggle> _highQuality;
    Handle<CustomToggle> _ultraQuality;

    VARNEL_CLASS(SettingsMenu, MenuBase, _privacyButton, _fpsToggleGroup, _30fps, _60fps, _120fps, _dayNightToggleGroup,
                 _dayToggle, _nightToggle, _SunriseToggle, _SunsetToggle, _qualityToggleGroup, _lowQuality,
                 _mediumQuality, _highQuality, _ultraQuality, ShowPrivacyOptionsForm, QuitGame)
};

} // namespace varnel
