#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"

namespace varnel {
namespace {

class DevelopmentScenesTest : public testing::TestWithParam<std::string> {};

TEST_P(DevelopmentScenesTest, OpensInTheEditorAndRunsWithoutErrors) {
    LogRecorder log;
    // The count is the process's, and other tests log errors on purpose.
    const int errorsBefore = Log::ErrorCount();
    Driver driver(DriveOptions{.isEditor = true, .scene = GetParam()});
    EXPECT_EQ(driver.Run("wait 3")["ok"], Json(true));
    const Json state = driver.Run("state");
    EXPECT_EQ(state["errors"], Json(errorsBefore));
    EXPECT_EQ(state["scenes"], (Json::Array{GetParam()}));
}

INSTANTIATE_TEST_SUITE_P(Development, DevelopmentScenesTest, testing::Values("MissionTestScene", "EffectTestScene"));

} // namespace
} // namespace varnel
