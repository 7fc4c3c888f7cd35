/*
 * Moves the frame rate, quality level and time of day between the preferences and the parts that
 * use them: the screen, the quality settings and the scene's DayNightManager. No value is cached
 * here, so each getter reads the preferences or the quality table afresh. The Apply methods run a
 * saved value through its getter, which supplies a default when the key is missing, and hand it
 * on. The Set methods hand on their argument, store it and flush.
 */
#include "Scripts/UI/Settings/SettingsManager.h"

#include "Engine/Core/Enums.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Screen.h"
#include "Engine/Render/Visibility/QualitySettings.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Environment/DayNight/DayNightManager.h"
#include "Scripts/Environment/DayNight/DayNightSettings.h"

#include <algorithm>

namespace varnel {
namespace {

constexpr int kReducedFps = 30;
/// Phones below these many megabytes get a lower default.
constexpr int kSmallMemoryMb = 4096;
constexpr int kMediumMemoryMb = 8192;
constexpr int kSmallPhoneQuality = 0;
constexpr int kMediumPhoneQuality = 1;
constexpr int kLargePhoneQuality = 2;
constexpr float kNoonHour = 12;

// Save's result is dropped, so a caller of a setter gets no sign of a failed write.
void Flush() {
    (void)Prefs().Save();
}

} // namespace

void SettingsManager::ApplyAllSettings() {
    ApplyFPSSetting();
    ApplyDayNightSetting();
    ApplyQualitySetting();
}

void SettingsManager::ApplyFPSSetting() {
    const int fps = GetSavedFPS();
    Screen().targetFrameRate = fps;
    Log::Info("Applied FPS setting: {}", fps);
}

void SettingsManager::ApplyDayNightSetting() {
    const std::string timeSetting = GetSavedDayNight();
    const Handle<DayNightManager> manager = Scenes().FindComponent<DayNightManager>();
    if (!manager) {
        Log::Warning("DayNightManager not found in scene. Day/Night setting will not be applied.");
        return;
    }
    // Applying goes through the setter, so it also writes the preference: a first start stores
    // "Day", and an unknown saved name is replaced by it.
    SetDayNightTime(timeSetting, *manager);
    Log::Info("Applied Day/Night setting: {}", timeSetting);
}

void SettingsManager::ApplyQualitySetting() {
    const int saved = GetSavedQuality();
    // With four levels a saved 7 becomes 3 and a saved -1 becomes 0. Only the applied level
    // changes; the preference keeps its number until SetQuality runs.
    const int level = std::clamp(saved, 0, GetMaxQualityLevel());
    if (level != saved)
        Log::Warning("Saved quality level {} is outside the table; using {}", saved, level);
    Quality().SetLevel(level);
    Log::Info("Applied quality setting: {} ({}); active level {} ({})", level, GetQualityName(level),
              GetDefaultQualityLevel(), GetDefaultQualityName());
}

void SettingsManager::SetFPS(int fps) {
    Screen().targetFrameRate = fps;
    // The number is stored as given; the check for values below 1 is made on reading, in
    // GetSavedFPS.
    Prefs().SetInt(FPS_SETTING_KEY, fps);
    Flush();
}

void SettingsManager::SetQuality(int qualityLevel) {
    const int level = std::clamp(qualityLevel, 0, GetMaxQualityLevel());
    Quality().SetLevel(level);
    Prefs().SetInt(QUALITY_SETTING_KEY, level);
    Flush();
    Log::Info("Quality level set to: {} ({})", level, GetQualityName(level));
}

void SettingsManager::SetDayNightTime(std::string_view timeSetting, DayNightManager& dayNightManager) {
    std::optional<TimeOfDay> timeOfDay = ParseEnum<TimeOfDay>(timeSetting);
    if (!timeOfDay) {
        Log::Warning("Invalid time setting: {}. Defaulting to Day.", timeSetting);
        timeOfDay = TimeOfDay::Day;
    }
    // Find yields a pointer that is null for a time without an entry; noon then stands in.
    const float* hour = DayNightSettings::TimeOfDay.Find(*timeOfDay);
    dayNightManager.SetTime(hour ? *hour : kNoonHour);
    // Stores the name of the parsed value, not the text passed in, so what is saved here can be
    // parsed again.
    Prefs().SetString(DAY_NIGHT_SETTING_KEY, EnumName(*timeOfDay));
    Flush();
}

int SettingsManager::GetSavedFPS() {
    const int saved = Prefs().GetInt(FPS_SETTING_KEY, GetSmartDefaultFPS());
    // The defaults are 30 or 60, so a value that fails this test came from the preferences. The
    // key then exists, and the fallback below is 60 even on a small phone.
    if (saved > 0)
        return saved;
    Log::Warning("Invalid FPS setting: {}. Defaulting to {}.", saved, GetSmartDefaultFPS());
    return GetSmartDefaultFPS();
}

// Not clamped: ApplyQualitySetting and SettingsMenu each bring the level into range themselves.
int SettingsManager::GetSavedQuality() {
    return Prefs().GetInt(QUALITY_SETTING_KEY, GetSmartDefaultQuality());
}

std::string SettingsManager::GetSavedDayNight() {
    return Prefs().GetString(DAY_NIGHT_SETTING_KEY, DEFAULT_DAY_NIGHT);
}

int SettingsManager::GetSmartDefaultFPS(const DeviceInfo& device) {
    // The reduced rate needs a missing key, a phone and too little memory together. The comparison
    // is strict: 4095 MB gives 30, 4096 MB gives 60.
    const bool isSmallPhone =
        !Prefs().HasKey(FPS_SETTING_KEY) && device.isMobile && device.systemMemoryMb < kSmallMemoryMb;
    return isSmallPhone ? kReducedFps : DEFAULT_FPS;
}

// With four levels, a phone without a saved level gets 0 at 3000 MB, 1 at 6000 MB and 2 from 8192
// MB up. The cap at the highest level matters for short tables: with two levels the last case
// gives 1.
int SettingsManager::GetSmartDefaultQuality(const DeviceInfo& device) {
    const int max = GetMaxQualityLevel();
    if (Prefs().HasKey(QUALITY_SETTING_KEY) || !device.isMobile)
        return std::min(GetDefaultQualityLevel(), max);
    if (device.systemMemoryMb < kSmallMemoryMb)
        return std::min(max, kSmallPhoneQuality);
    if (device.systemMemoryMb < kMediumMemoryMb)
        return std::min(max, kMediumPhoneQuality);
    return std::min(max, kLargePhoneQuality);
}

// "Default" here is the level the quality settings report at the moment of the call, which is why
// ApplyQualitySetting logs it as the active one.
int SettingsManager::GetDefaultQualityLevel() {
    return Quality().Level();
}

std::string SettingsManager::GetDefaultQualityName() {
    return GetQualityName(GetDefaultQualityLevel());
}

std::string SettingsManager::GetQualityName(int qualityLevel) {
    // The test must precede the cast below, which would turn a negative level into a huge index.
    if (!IsValidQualityLevel(qualityLevel))
        return "Unknown";
    return Quality().Levels()[static_cast<std::size_t>(qualityLevel)].name;
}

// An empty table gives -1, which SettingsMenu checks for before it picks a toggle.
int SettingsManager::GetMaxQualityLevel() {
    return static_cast<int>(Quality().Levels().size()) - 1;
}

// Names come in table order, so a name's position in the result is its level.
std::vector<std::string> SettingsManager::GetAvailableQualityNames() {
    std::vector<std::string> names;
    for (const QualityLevel& level : Quality().Levels())
        names.push_back(level.name);
    return names;
}

bool SettingsManager::IsValidQualityLevel(int qualityLevel) {
    return qualityLevel >= 0 && qualityLevel < static_cast<int>(Quality().Levels().size());
}

} // namespace varnel
