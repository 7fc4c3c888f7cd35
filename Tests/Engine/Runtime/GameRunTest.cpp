/*
 * Starts whole games from a private copy of the shipped content and a private profile folder, then
 * checks loaded scenes, the log file and reported errors. Start hands the only ownership to the
 * test, so dropping the pointer ends the game. Content must be broken with Write before Start,
 * which reads it.
 */
#include "Engine/Runtime/GameRun.h"

#include "Engine/Scene/Scenes.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// A copy of the shipped content that a test may break.
class GameRunTest : public testing::Test {
protected:
    GameRunTest() {
        // Without the recursive option, only files directly in the folder would be copied, not
        // those in its subfolders.
        std::filesystem::copy(ContentFiles::ShippedFolder(), content.Path(), std::filesystem::copy_options::recursive);
    }

    void Write(const std::string& file, std::string_view text) const {
        WriteFileAtomically(content.Path() / file, text);
    }

    std::unique_ptr<GameRun> Start() {
        // Gives null when the content has errors.
        return GameRun::Start({.world = {.profileFolder = profile.Path()}, .contentFolder = content.Path()});
    }

    LogRecorder log;
    TemporaryFolder content;
    TemporaryFolder profile;
};

TEST_F(GameRunTest, StartsInTheBootSceneAndLogsToTheProfile) {
    const std::unique_ptr<GameRun> game = Start();
    ASSERT_TRUE(game);
    EXPECT_EQ(Scenes().LoadedScenes(), std::vector<std::string>{"BootstrapScene"});
    // The boot scene gives way to the three others within this single tick.
    game->Tick(0.02);
    EXPECT_EQ(Scenes().LoadedScenes(), (std::vector<std::string>{"CityScene", "GameplayScene", "InterfaceScene"}));
    EXPECT_TRUE(std::filesystem::exists(profile.Path() / "varnel.log"));
}

TEST_F(GameRunTest, AnEndedGameNoLongerWritesToItsProfilesLog) {
    // The temporary pointer is the sole owner, so the game ends here, before the next message is
    // logged.
    Start().reset();
    Log::Info("After the game");
    const std::string text = ReadFile(profile.Path() / "varnel.log").value_or("");
    EXPECT_THAT(text, HasSubstr("The game has ended"));
    EXPECT_THAT(text, testing::Not(HasSubstr("After the game")));
}

TEST_F(GameRunTest, BrokenContentNamesFileAndFieldAndStartsNothing) {
    // The text stops where the shader's value should be, so this file fails in parsing. The next
    // one parses but holds two wrong fields in separate assets; all three errors must come from
    // one start.
    Write("Materials/Broken.json", R"({"$type": "Material", "shader": )");
    Write("Data/Broken.json", R"([{"$type": "BoolTriggerVariable", "$name": "Late", "_duration": "long"},
                                  {"$type": "Material", "$name": "Lost", "shader": "NoSuchShader"}])");
    EXPECT_FALSE(Start());
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("Materials/Broken.json"), HasSubstr("parse error"))));
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("Data/Broken.json"), HasSubstr("_duration"))));
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("Data/Broken.json"), HasSubstr("NoSuchShader"))));
    EXPECT_FALSE(World::Exists());
}

} // namespace
} // namespace varnel
