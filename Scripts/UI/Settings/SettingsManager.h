#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

class DayNightManager;

/// What the defaults of a first start depend on.
struct DeviceInfo {
    bool isMobile = false;
    int systemMemoryMb = 0;

    /// The machine the game runs on: a desktop.
    [[nodiscard]] static DeviceInfo Current() { return {}; }
};

/// The player's display settings, kept in the preferences and applied when the game scene starts: the target frame
/// rate, the quality level and a fixed time of day. Every setter applies the value, saves it and flushes the
/// preferences at once. Nothing throws; a failure to save is logged by the preferences.
class SettingsManager {
public:
    static constexpr std::string_view FPS_SETTING_KEY = "FPS_Setting";
    static constexpr int DEFAULT_FPS = 60;
    static constexpr std::string_view QUALITY_SETTING_KEY = "Quality_Setting";
    static constexpr std::string_view DAY_NIGHT_SETTING_KEY = "DayNight_Setting";
    static constexpr std::string_view DEFAULT_DAY_NIGHT = "Day";

    /// Frame rate, then time of day, then quality. Logs what it applied.
    static void ApplyAllSettings();
    static void ApplyFPSSetting();
    /// Without a DayNightManager in the scenes it only warns.
    static void ApplyDayNightSetting();
    /// A saved level outside the quality table is brought to its nearest end.
    static void ApplyQualitySetting();

    static void SetFPS(int fps);
    /// Clamped to the quality table.
    static void SetQuality(int qualityLevel);
    /// `timeSetting` is a TimeOfDay name, case and all; anything else warns and stands for "Day", which is saved.
    static void SetDayNightTime(std::string_view timeSetting, DayNightManager& dayNightManager);

    /// Frames per second; a saved value below 1 is ignored with a warning.
    [[nodiscard]] static int GetSavedFPS();
    [[nodiscard]] static int GetSavedQuality();
    [[nodiscard]] static std::string GetSavedDayNight();

    /// Phones with little memory get 30; everything else DEFAULT_FPS.
    [[nodiscard]] static int GetSmartDefaultFPS(const DeviceInfo& device = DeviceInfo::Current());
    /// The engine's level on desktops; on phones a level by memory.
    [[nodiscard]] static int GetSmartDefaultQuality(const DeviceInfo& device = DeviceInfo::Current());

    [[nodiscard]] static int GetDefaultQualityLevel();
    [[nodiscard]] static std::string GetDefaultQualityName();
    /// "Unknown" outside the table.
    [[nodiscard]] static std::string GetQualityName(int qualityLevel);
    [[nodiscard]] static int GetMaxQualityLevel();
    [[nodiscard]] static std::vector<std::string> GetAvailableQualityNames();
    [[nodiscard]] static bool IsValidQualityLevel(int qualityLevel);
};

} // namespace varnel
