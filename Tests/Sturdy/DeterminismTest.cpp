#include "Tests/Sturdy/MixedPlay.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

constexpr double kPlaySeconds = 40;
constexpr double kDeathEvery = 15;

/// Past the menus into play, then restless input, deaths and menus from the input's seed.
Json PlayOnce(std::uint64_t worldSeed, std::uint64_t inputSeed) {
    Driver driver(DriveOptions{.seed = worldSeed});
    driver.PlayPastMenus();
    MixedPlay(driver, {.seed = inputSeed, .deathEvery = kDeathEvery}).Play(kPlaySeconds);
    return RunState(driver);
}

// Two games in one process, one after the other: nothing of the first may leak into the second, and nothing may
// depend on the clock of the machine or the order of a hash.
TEST(DeterminismTest, TheSameSeedAndInputEndInTheSameState) {
    const LogRecorder quiet;
    const Json first = PlayOnce(3, 17);
    EXPECT_EQ(first.Dump(), PlayOnce(3, 17).Dump());
    // Other input goes elsewhere, so the comparison above has something to compare.
    EXPECT_NE(first["player"].Dump(), PlayOnce(3, 18)["player"].Dump());
}

} // namespace
} // namespace varnel
