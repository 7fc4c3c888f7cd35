/*
 * Boots an editor-mode driver on one development scene per test case, waits three seconds and
 * expects no errors and that scene alone to be open. The cases come from the folder's JSON files,
 * so a new scene there is covered without a change here.
 */
#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"

namespace varnel {
namespace {

class DevelopmentScenesTest : public testing::TestWithParam<std::string> {};

TEST_P(DevelopmentScenesTest, OpensInTheEditorAndRunsWithoutErrors) {
    LogRecorder log;
    Driver driver(DriveOptions{.isEditor = true, .scene = GetParam()});
    EXPECT_EQ(driver.Run("wait 3")["ok"], Json(true));
    const Json state = driver.Run("state");
    // Counted from the driver's start: other tests of the process log errors on purpose.
    EXPECT_EQ(state["errors"], Json(0));
    EXPECT_EQ(state["scenes"], (Json::Array{GetParam()}));
}

/// Every scene of Content/Scenes/Development.
std::vector<std::string> DevelopmentScenes() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(ContentFiles::ShippedFolder() / "Scenes" / "Development"))
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    // Directory iteration has no fixed order, and gtest numbers the cases by position, so sorting
    // keeps each number on the same scene.
    std::ranges::sort(names);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Development, DevelopmentScenesTest, testing::ValuesIn(DevelopmentScenes()));

} // namespace
} // namespace varnel
