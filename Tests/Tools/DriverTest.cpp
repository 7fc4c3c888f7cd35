/*
 * Drives the whole game through text commands, the way a script would, and checks both the JSON
 * answers and the effects in the running world: scenes, input variables, sound and image files.
 * Each test gets a freshly booted driver from the fixture, so time and input start anew.
 */
#include "Tools/Drive/Driver.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Variables/Variable.h"
#include "Tests/Support/WorldTest.h"

#include <sstream>

namespace varnel {
namespace {

using testing::HasSubstr;

class DriverTest : public testing::Test {
protected:
    std::string Answer(std::string_view command) { return driver.Run(command).Dump(); }

    // Declared before the driver because members are built in order and destroyed in reverse: the
    // recorder is there while the driver boots and while it shuts down.
    LogRecorder log;
    Driver driver{DriveOptions{}};
};

TEST_F(DriverTest, BootsIntoTheGamesScenesWithoutErrors) {
    EXPECT_EQ(driver.Run("wait 0.5")["ok"], Json(true));
    const Json state = driver.Run("state");
    EXPECT_EQ(state["scenes"], (Json::Array{"CityScene", "GameplayScene", "InterfaceScene"}));
    EXPECT_EQ(state["errors"], Json(0));
    EXPECT_NEAR(state["time"].AsNumber(), 0.5, 0.02);
}

TEST_F(DriverTest, KeysReachTheSharedInputVariables) {
    driver.Run("wait 0.2");
    driver.Run("key d down");
    driver.Run("wait 0.1");
    EXPECT_THAT(Assets().Load<Vector3Variable>("DirectionalInputRaw")->Value(), IsNear(Vec3(1, 0, 0)));
    driver.Run("key d up");
    driver.Run("wait 0.1");
    EXPECT_THAT(Assets().Load<Vector3Variable>("DirectionalInputRaw")->Value(), IsNear(Vec3(0, 0, 0)));
}

TEST_F(DriverTest, TheGameIsHeard) {
    driver.Run("wait 1");
    const std::vector<float> samples = Audio().Mix(0.5f);
    EXPECT_TRUE(std::ranges::any_of(samples, [](float sample) { return std::abs(sample) > 0.001f; }));
}

TEST_F(DriverTest, AnswersEveryLineAndFailsOnABadOne) {
    // Eight lines give six answers, as the blank line and the comment get none. The stick's 2 is
    // still answered with ok.
    std::istringstream script("wait 0.1\n\n# a comment\nkey nosuchkey down\nstick left 0.5 2\nclick Nothing Here\n"
                              "shot /nonexistent-folder/x.jpg\nfly away\n");
    std::ostringstream answers;
    // Four of the commands fail and the result is 1, so it is a status and not a count. The
    // answers after the first failure show that the script runs on.
    EXPECT_EQ(driver.RunScript(script, answers), 1);
    std::vector<std::string> lines;
    // The condition appends a string before it tries to read into it, so the read that fails at
    // the end leaves one empty entry, which is dropped below.
    for (std::istringstream reader(answers.str()); std::getline(reader, lines.emplace_back());) {
    }
    lines.pop_back();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], R"({"ok":true})");
    EXPECT_THAT(lines[1], HasSubstr("no key is called 'nosuchkey'"));
    EXPECT_EQ(lines[2], R"({"ok":true})");
    EXPECT_THAT(lines[3], HasSubstr(R"(no visible control \"Nothing Here\")"));
    EXPECT_THAT(lines[4], HasSubstr("FILE.png"));
    EXPECT_THAT(lines[5], HasSubstr("unknown command 'fly'"));
}

TEST_F(DriverTest, WritesAScreenshot) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "shot.png";
    EXPECT_EQ(Answer(fmt::format("shot {}", file.string())), R"({"ok":true})");
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

} // namespace
} // namespace varnel
