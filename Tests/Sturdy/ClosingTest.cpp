#include "Engine/Core/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"

namespace varnel {
namespace {

constexpr std::string_view kFrameRateKey = "FPS_Setting";

/// Into play, back to the main menu with the pause key, and into the settings.
void OpenSettings(Driver& driver) {
    driver.PlayPastMenus();
    for (const std::string_view command : {"key backquote down", "wait 0.1", "key backquote up", "wait 0.5"})
        driver.Run(command);
    ASSERT_EQ(driver.Run("click Settings")["ok"], Json(true));
    driver.Run("wait 0.5");
}

// The player picks a frame rate and closes the window at once or a few frames later, which ends the game as the
// window's close does: the next start finds the choice, and the profile holds no half-written file.
TEST(ClosingTest, ClosingTheGameAtAnyMomentKeepsAFinishedChoice) {
    const LogRecorder quiet;
    for (const int framesBeforeClosing : {0, 5}) {
        SCOPED_TRACE(fmt::format("closed {} frames after the click", framesBeforeClosing));
        const TemporaryFolder profile;
        {
            Driver driver(DriveOptions{.profile = profile.Path()});
            OpenSettings(driver);
            ASSERT_EQ(driver.Run("click 30")["ok"], Json(true));
            for (int frame = 0; frame < framesBeforeClosing; ++frame)
                driver.Run("wait 0.0167");
        }
        for (const auto& entry : std::filesystem::directory_iterator(profile.Path()))
            EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
        const Driver again(DriveOptions{.profile = profile.Path()});
        EXPECT_EQ(Prefs().GetInt(kFrameRateKey), 30);
    }
}

} // namespace
} // namespace varnel
