/*
 * Writes settings, restarts the world and reads them back, so that the tests judge what reached
 * the disk; Save answers true when it failed, which is why the good path expects false.
 */
#include "Engine/Storage/Preferences.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using PreferencesTest = WorldTest;

TEST_F(PreferencesTest, TwoCopiesKeepEachOthersChangesAcrossARestart) {
    Prefs().SetInt("stale", 1);
    EXPECT_FALSE(Prefs().Save());
    {
        // otherCopy never calls Save: its name must be written as the scope ends, after Prefs has
        // saved, without dropping "rate" or bringing "stale" back.
        Preferences otherCopy;
        otherCopy.SetString("name", "Ada \"\n");
        Prefs().SetInt("rate", 30);
        Prefs().DeleteKey("stale");
        EXPECT_FALSE(Prefs().Save());
    }
    Restart();
    EXPECT_EQ(Prefs().GetInt("rate"), 30);
    EXPECT_EQ(Prefs().GetString("name"), "Ada \"\n");
    EXPECT_FALSE(Prefs().HasKey("stale"));
    // The key holds a string, so reading it as a number gives the fallback 7.
    EXPECT_EQ(Prefs().GetInt("name", 7), 7);
}

TEST_F(PreferencesTest, ADamagedFileGivesDefaultsAndIsSetAside) {
    for (const std::string damaged : {R"({"rate": 3)", "[1]", ""}) {
        WriteFileAtomically(profile.Path() / "preferences.json", damaged);
        Restart();
        EXPECT_EQ(Prefs().GetInt("rate", 60), 60);
        Prefs().SetInt("rate", 30);
        EXPECT_FALSE(Prefs().Save());
        EXPECT_EQ(ReadFile(profile.Path() / "preferences.json.damaged"), damaged);
    }
}

TEST_F(PreferencesTest, AFailedSaveIsMadeUpForByTheNext) {
    options.profileFolder = profile.Path() / "blocked";
    WriteFileAtomically(options.profileFolder, "a file where the folder should be");
    Restart();
    Prefs().SetInt("rate", 30);
    EXPECT_TRUE(Prefs().Save());
    EXPECT_EQ(Prefs().GetInt("rate"), 30);

    // Save isn't called again, so the restart itself must write the 30 still held in memory.
    std::filesystem::remove(options.profileFolder);
    Restart();
    EXPECT_EQ(Prefs().GetInt("rate"), 30);
}

} // namespace
} // namespace varnel
