/*
 * Checks how settings are defaulted, clamped, saved and applied, both through the static calls of
 * `SettingsManager` and through the toggles of the `SettingsMenu` screen. Where the number of
 * quality levels matters, a test first restarts the world on a table of that length; where the
 * time of day matters, it spawns a clock. It then writes preferences or presses toggles, and reads
 * the outcome back from the preferences, the quality level, the target frame rate, the clock or
 * the log.
 */
#include "Engine/Loop/Screen.h"
#include "Engine/Render/Visibility/QualitySettings.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Engine/UI/ScreenReader.h"
#include "Scripts/Environment/DayNight/DayNightManager.h"
#include "Scripts/UI/Settings/SettingsManager.h"
#include "Scripts/UI/Settings/SettingsMenu.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class SettingsTest : public WorldTest {
protected:
    // Levels are named by their index: a count of 2 gives Level0 and Level1, with a comma before
    // each entry but the first. The doubled braces are how fmt writes a literal one.
    void UseQualityLevels(int count) {
        std::string levels;
        for (int i = 0; i < count; ++i)
            levels += fmt::format(R"({}{{"name": "Level{}"}})", i ? "," : "", i);
        Restart(fmt::format(R"([{{"$type": "QualityTable", "$name": "Quality", "levels": [{}]}}])", levels));
    }
    DayNightManager& SpawnClock() {
        return *Spawn(R"({"components": {"DayNightManager": {}}})").GetComponent<DayNightManager>();
    }
    // Finds a toggle by its exact caption and submits its button; a caption that no toggle bears
    // is a failure. The fatal assertions need a void function and end only this one, so the
    // calling test runs on after them.
    static void Press(std::string_view caption) {
        const Handle<SettingsMenu> menu = SettingsMenu::Instance();
        ASSERT_TRUE(menu);
        for (const Handle<CustomToggle>& toggle : menu->Owner().GetComponentsInChildren<CustomToggle>())
            if (toggle->Owner().GetComponent<TextLabel>()->Text() == caption)
                return toggle->Button()->Submit();
        FAIL() << caption;
    }
};

TEST_F(SettingsTest, FirstStartDefaultsFollowTheDevice) {
    UseQualityLevels(4);
    // With four levels the highest index is 3, so the table's length cuts none of the defaults
    // expected below.
    Quality().SetLevel(3);
    struct Case {
        DeviceInfo device;
        int fps;
        int quality;
    };
    for (const auto& [device, fps, quality] : {Case{{true, 3072}, 30, 0}, Case{{true, 6144}, 60, 1},
                                               Case{{true, 12288}, 60, 2}, Case{{false, 2048}, 60, 3}}) {
        EXPECT_EQ(SettingsManager::GetSmartDefaultFPS(device), fps) << device.systemMemoryMb;
        EXPECT_EQ(SettingsManager::GetSmartDefaultQuality(device), quality) << device.systemMemoryMb;
    }
    // One level leaves only index 0, so the device that got 1 above now gets 0.
    UseQualityLevels(1);
    EXPECT_EQ(SettingsManager::GetSmartDefaultQuality({true, 6144}), 0) << "a short table caps the default";
    // The device that got 30 above gets 60 once a rate is stored, and the stored 90 itself is read
    // back unchanged.
    Prefs().SetInt(SettingsManager::FPS_SETTING_KEY, 90);
    EXPECT_EQ(SettingsManager::GetSmartDefaultFPS({true, 3072}), 60) << "a saved rate is no first start";
    EXPECT_EQ(SettingsManager::GetSavedFPS(), 90);
}

TEST_F(SettingsTest, QualityIsClampedToTheTableWhenSetAndWhenApplied) {
    UseQualityLevels(3);
    SettingsManager::SetQuality(-3);
    EXPECT_EQ(Prefs().GetInt(SettingsManager::QUALITY_SETTING_KEY), 0);
    SettingsManager::SetQuality(99);
    EXPECT_EQ(Prefs().GetInt(SettingsManager::QUALITY_SETTING_KEY), 2);
    EXPECT_EQ(Quality().Level(), 2);
    EXPECT_EQ(SettingsManager::GetQualityName(-1), "Unknown");

    // Written straight to the preferences, the 7 misses the clamp in `SetQuality`. The level is
    // put to 0 first, so that the 2 found afterwards must come from `ApplyAllSettings`.
    Prefs().SetInt(SettingsManager::QUALITY_SETTING_KEY, 7);
    Quality().SetLevel(0);
    SettingsManager::ApplyAllSettings();
    EXPECT_EQ(Quality().Level(), 2);
    EXPECT_TRUE(log.Contains("DayNightManager not found in scene. Day/Night setting will not be applied."));
}

TEST_F(SettingsTest, AnUnknownTimeOfDayFallsBackToNoonAndIsReplaced) {
    DayNightManager& clock = SpawnClock();
    // Names are matched by case: "night" is refused although "Night" is a valid choice.
    Prefs().SetString(SettingsManager::DAY_NIGHT_SETTING_KEY, "night");
    SettingsManager::ApplyDayNightSetting();
    EXPECT_NEAR(clock.CurrentTime(), 12, 0.01);
    EXPECT_EQ(Prefs().GetString(SettingsManager::DAY_NIGHT_SETTING_KEY), "Day");
    EXPECT_TRUE(log.Contains("Invalid time setting: night. Defaulting to Day."));
}

TEST_F(SettingsTest, OpeningTheScreenSelectsAndSavesTheSavedValuesAgain) {
    UseQualityLevels(2);
    DayNightManager& clock = SpawnClock();
    // Neither number can be selected as it stands: 45 ends as 60, and quality 3 ends as 1, the
    // last index of two levels. "Sunset" is valid and puts the clock at 18.
    Prefs().SetInt(SettingsManager::FPS_SETTING_KEY, 45);
    Prefs().SetInt(SettingsManager::QUALITY_SETTING_KEY, 3);
    Prefs().SetString(SettingsManager::DAY_NIGHT_SETTING_KEY, "Sunset");
    SettingsMenu::Show();
    Step();
    EXPECT_EQ(Prefs().GetInt(SettingsManager::FPS_SETTING_KEY), 60);
    EXPECT_EQ(Screen().targetFrameRate, 60);
    EXPECT_EQ(Prefs().GetInt(SettingsManager::QUALITY_SETTING_KEY), 1) << "level 3 selects the highest there is";
    EXPECT_NEAR(clock.CurrentTime(), 18, 0.01);
    const std::vector<std::string> buttons = ScreenReader::Buttons();
    // Two levels must not offer the captions of the third and fourth; a sum of 0 means that both
    // are absent.
    EXPECT_EQ(std::ranges::count(buttons, "High") + std::ranges::count(buttons, "Ultra"), 0);
}

// Each press goes through once more for every opening only if actions pile up; the log shows them.
TEST_F(SettingsTest, TogglesCarryOneActionHoweverOftenTheScreenOpens) {
    UseQualityLevels(4);
    SpawnClock();
    for (int i = 0; i < 3; ++i) {
        SettingsMenu::Show();
        Step();
        SettingsMenu::Hide();
        Step();
    }
    SettingsMenu::Show();
    Step();
    // Opening the screen selects the saved quality again and may log this same line, so only the
    // lines added by the press count.
    const int before = log.Count("Quality level set to: 2 (Level2)");
    Press("High");
    EXPECT_EQ(log.Count("Quality level set to: 2 (Level2)") - before, 2) << "its own click and the group's";
    Press("30");
    Press("Night");
    EXPECT_EQ(Screen().targetFrameRate, 30);
    EXPECT_EQ(Quality().Level(), 2);
    EXPECT_EQ(Prefs().GetString(SettingsManager::DAY_NIGHT_SETTING_KEY), "Night");
}

TEST_F(SettingsTest, WithoutAClockTheTimeRowDoesNothingAndThePrivacyButtonWaitsForAnAnswer) {
    SettingsMenu::Show();
    Step();
    EXPECT_TRUE(log.Contains("DayNightManager not found in scene. Day/Night toggles will not function."));
    Press("30");
    EXPECT_EQ(Screen().targetFrameRate, 30);
    // The caption is among the texts on the screen but not among its buttons, so it can be read
    // and not pressed.
    EXPECT_THAT(ScreenReader::Texts(), testing::Contains("Privacy Settings (Not Required)"));
    EXPECT_THAT(ScreenReader::Buttons(), testing::Not(testing::Contains("Privacy Settings (Not Required)")));
}

} // namespace
} // namespace varnel
