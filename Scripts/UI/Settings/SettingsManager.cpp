#include "Scripts/UI/Settings/SettingsManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Screen.h"
#include "Engine/Storage/Preferences.h"

namespace varnel {

void SettingsManager::ApplyAllSettings() {
    ApplyFPSSetting();
}

void SettingsManager::ApplyFPSSetting() {
    const int fps = GetSavedFPS();
    Screen().targetFrameRate = fps;
    Log::Info("Applied FPS setting: {}", fps);
}

int SettingsManager::GetSavedFPS() {
    const int saved = Prefs().GetInt(FPS_SETTING_KEY, GetSmartDefaultFPS());
    if (saved > 0)
        return saved;
    Log::Warning("Invalid FPS setting: {}. Defaulting to {}.", saved, GetSmartDefaultFPS());
    return GetSmartDefaultFPS();
}

} // namespace varnel
