#pragma once

#include <string_view>

namespace varnel {

/// The player's display settings, kept in the preferences and applied when the game scene starts.
class SettingsManager {
public:
    static constexpr std::string_view FPS_SETTING_KEY = "FPS_Setting";
    static constexpr int DEFAULT_FPS = 60;

    /// Applies the saved settings, or the defaults where nothing is saved. Logs what it applied; throws nothing.
    static void ApplyAllSettings();
    static void ApplyFPSSetting();

    /// Frames per second; a saved value below 1 is ignored with a warning.
    [[nodiscard]] static int GetSavedFPS();
    /// The game runs on desktops, which all get the full frame rate.
    [[nodiscard]] static int GetSmartDefaultFPS() { return DEFAULT_FPS; }
};

} // namespace varnel
