/*
 * Brings the settings screen up to date each time it is enabled. Each row reads its saved value
 * from SettingsManager, gives its toggles an action that calls the matching setter, adds them to
 * the row's group and selects the toggle that fits. Selection comes last because the actions and
 * the group must be in place for it to take effect. Toggles, groups and the privacy button may be
 * unassigned, and are then passed over.
 */
#include "Scripts/UI/Settings/SettingsMenu.h"

#include "Engine/Ads/UserConsent.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Scripts/Environment/DayNight/DayNightManager.h"
#include "Scripts/UI/Settings/SettingsManager.h"

#include <algorithm>

namespace varnel {
namespace {

constexpr int kLowFps = 30;
constexpr int kNormalFps = 60;
constexpr int kHighFps = 120;

// Does nothing unless both handles are set, so callers may pass a group or a choice that is empty.
void SelectIn(const Handle<CustomToggleGroup>& group, const Handle<CustomToggle>& toggle) {
    if (group && toggle)
        group->SelectToggle(*toggle);
}

} // namespace

VARNEL_REGISTER(SettingsMenu)

PrivacyOptionsRequirement SettingsMenu::PrivacyRequirement() {
    // Only the presence of the key counts, not its value, so a stored refusal can be changed as
    // well as a stored acceptance.
    return Prefs().HasKey(UserConsent::kPreference) ? PrivacyOptionsRequirement::Required
                                                    : PrivacyOptionsRequirement::NotRequired;
}

void SettingsMenu::OnEnable() {
    if (_privacyButton) {
        _privacyButton->OnClick.Subscribe(this, &SettingsMenu::ShowPrivacyOptionsForm);
        _privacyButton->interactable = false;
    }
    UpdatePrivacyButton();
    SetupFPSToggles();
    SetupDayNightToggles();
    SetupQualityToggles();
}

void SettingsMenu::OnToggleOn(CustomToggle& toggle, std::function<void()> action) {
    toggle.OnToggle.Unsubscribe(this);
    toggle.OnToggle.Subscribe(this, [action = std::move(action)](bool isOn) {
        // A toggle that reports being switched off is ignored, so a move from 30 to 60 runs
        // SetFPS(60) and nothing for 30.
        if (isOn)
            action();
    });
}

void SettingsMenu::UpdatePrivacyButton() {
    if (!_privacyButton)
        return;
    const bool isRequired = PrivacyRequirement() == PrivacyOptionsRequirement::Required;
    _privacyButton->interactable = isRequired;
    // The label is looked up among the button's children; without one, only the interactable state
    // changes.
    if (const Handle<TextLabel> label = _privacyButton->Owner().GetComponentInChildren<TextLabel>())
        label->SetText(isRequired ? "Privacy Settings" : "Privacy Settings (Not Required)");
}

void SettingsMenu::ShowPrivacyOptionsForm() {
    Log::Info("Showing privacy options form");
    // The callback captures nothing, so it does not depend on this menu still existing when the
    // answer arrives. An empty optional means success.
    Consent().ShowPrivacyOptionsForm([](std::optional<std::string> error) {
        if (error)
            Log::Error("Error showing privacy options form: {}", *error);
        else
            Log::Info("Privacy options form shown successfully");
    });
}

void SettingsMenu::SetupFPSToggles() {
    const int saved = SettingsManager::GetSavedFPS();
    const std::pair<Handle<CustomToggle>, int> toggles[] = {
        {_30fps, kLowFps}, {_60fps, kNormalFps}, {_120fps, kHighFps}};
    // Rates without a toggle fall to the middle one: a saved 45 selects 60, and the selection then
    // saves 60 in its place.
    Handle<CustomToggle> chosen = saved == kLowFps ? _30fps : saved == kHighFps ? _120fps : _60fps;
    for (const auto& [toggle, fps] : toggles)
        if (toggle) {
            // The rate is captured by value, because the action runs long after the loop variable
            // is gone.
            OnToggleOn(*toggle, [fps] { SettingsManager::SetFPS(fps); });
            if (_fpsToggleGroup)
                _fpsToggleGroup->AddToggle(*toggle);
        }
    SelectIn(_fpsToggleGroup, chosen);
}

void SettingsMenu::SetupDayNightToggles() {
    const std::string saved = SettingsManager::GetSavedDayNight();
    const Handle<DayNightManager> manager = Scenes().FindComponent<DayNightManager>();
    if (!manager) {
        Log::Warning("DayNightManager not found in scene. Day/Night toggles will not function.");
        return;
    }
    const std::pair<Handle<CustomToggle>, std::string_view> toggles[] = {
        {_SunriseToggle, "Sunrise"}, {_dayToggle, "Day"}, {_SunsetToggle, "Sunset"}, {_nightToggle, "Night"}};
    // Stays the choice when the saved name matches no assigned toggle.
    Handle<CustomToggle> chosen = _dayToggle;
    for (const auto& [toggle, name] : toggles)
        if (toggle) {
            // The press comes later than the lookup above, so the manager's handle is tested
            // again. The name views a string literal, which lasts as long as the program, so the
            // stored action can keep the view.
            OnToggleOn(*toggle, [manager, name] {
                if (manager)
                    SettingsManager::SetDayNightTime(name, *manager);
            });
            if (_dayNightToggleGroup)
                _dayNightToggleGroup->AddToggle(*toggle);
            if (name == saved)
                chosen = toggle;
        }
    SelectIn(_dayNightToggleGroup, chosen);
}

void SettingsMenu::SetupQualityToggles() {
    const int saved = SettingsManager::GetSavedQuality();
    const int max = SettingsManager::GetMaxQualityLevel();
    std::string names;
    // The separator goes before each name but the first, giving for example "Low, Medium".
    for (const std::string& name : SettingsManager::GetAvailableQualityNames())
        names += (names.empty() ? "" : ", ") + name;
    Log::Info("Quality levels: {}; active {} ({})", names, SettingsManager::GetDefaultQualityLevel(),
              SettingsManager::GetDefaultQualityName());

    const Handle<CustomToggle> toggles[kQualityToggles] = {_lowQuality, _mediumQuality, _highQuality, _ultraQuality};
    Handle<CustomToggle> chosen;
    for (int level = 0; level < kQualityToggles; ++level) {
        const Handle<CustomToggle>& toggle = toggles[level];
        if (!toggle)
            continue;
        // The toggle's index is its level. With two levels max is 1, so toggles 2 and 3 are hidden
        // and get no action.
        if (level > max) {
            toggle->Owner().SetActive(false);
            continue;
        }
        OnToggleOn(*toggle, [level] { SettingsManager::SetQuality(level); });
        if (_qualityToggleGroup)
            _qualityToggleGroup->AddToggle(*toggle);
        if (level == saved)
            chosen = toggle;
    }
    // Reached without a choice when the saved level has no toggle of its own. With six levels and
    // a saved 5 the upper bound is min(5, 3), so the last toggle is taken. The test for max keeps
    // the bounds of the clamp in order when the table is empty.
    if (!chosen && max >= 0)
        chosen = toggles[std::clamp(saved, 0, std::min(max, kQualityToggles - 1))];
    SelectIn(_qualityToggleGroup, chosen);
}

void SettingsMenu::QuitGame() {
    Log::Info("Quitting game...");
    World::Quit();
}

} // namespace varnel
