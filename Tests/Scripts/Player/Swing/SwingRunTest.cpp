/*
 * Plays the real game through a Driver, sending keys and waits as text commands and judging each
 * run by the JSON state that comes back. One helper swings to a fixed beat and sums up the run for
 * the frame rate test, while the hand test drives the same beat itself to collect clip names. Both
 * look at the game every 0.1 s, so a state that comes and goes between two looks is not seen.
 */
#include "Engine/Core/Log.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/GameState.h"

#include <set>

namespace varnel {
namespace {

/// What a run through the real game leaves behind.
struct SwingRun {
    float distance = 0;
    int swings = 0;
    int errors = 0;
};

/// From the start point: forward held, the swing button held for a beat and let go for a shorter one, as a player
/// new to the game would do it.
SwingRun SwingInARhythm(int framesPerSecond, double seconds) {
    constexpr double kHold = 1.2;
    constexpr double kLetGo = 0.6;
    Driver driver(DriveOptions{.framesPerSecond = framesPerSecond});
    driver.PlayPastMenus();
    const Vec3 start = PlayerPositionOf(driver.Run("state"));
    driver.Run("key w down");
    SwingRun run;
    bool wasOnTheLine = false;
    constexpr double kLook = 0.1;
    for (double time = 0; time < seconds; time += kLook) {
        const double beat = std::fmod(time, kHold + kLetGo);
        driver.Run(beat < kHold ? "key e down" : "key e up");
        driver.Run(fmt::format("wait {}", kLook));
        const Json state = driver.Run("state");
        const bool onTheLine =
            state["player"]["state"] == Json("SwingShootingState") || state["player"]["state"] == Json("SwingingState");
        // Counts only the step from off the line to on it. Shooting and hanging both count as on
        // it, so a press that goes from SwingShootingState to SwingingState adds one swing, not
        // two.
        run.swings += onTheLine && !wasOnTheLine;
        wasOnTheLine = onTheLine;
    }
    const Json state = driver.Run("state");
    const Vec3 travelled = PlayerPositionOf(state) - start;
    // Height is left out, so a climb or a fall adds nothing: a move of (30, 50, 400) counts as
    // about 401 m.
    run.distance = Length(Vec3(travelled.x, 0, travelled.z));
    run.errors = static_cast<int>(state["errors"].AsNumber());
    return run;
}

TEST(SwingRunTest, ARhythmOfSwingsCarriesThePlayerFarAlikeAtEveryFrameRate) {
    constexpr double kSeconds = 40;
    std::vector<float> distances;
    for (const int framesPerSecond : {30, 60, 120}) {
        const SwingRun run = SwingInARhythm(framesPerSecond, kSeconds);
        SCOPED_TRACE(fmt::format("{} frames a second: {} m in {} swings", framesPerSecond, run.distance, run.swings));
        std::cout << fmt::format("{} fps: {:.0f} m, {} swings\n", framesPerSecond, run.distance, run.swings);
        EXPECT_GE(run.distance, 600);
        EXPECT_GE(run.swings, 6);
        EXPECT_EQ(run.errors, 0);
        distances.push_back(run.distance);
    }
    const auto [shortest, longest] = std::ranges::minmax(distances);
    // The shortest run sets the limit: if it is 600 m, the longest may be 690 m.
    EXPECT_LE(longest, shortest * 1.15f);
}

TEST(SwingRunTest, OnTheLineTheBodyHangsFromTheHandThatFiredAndTheHandsTakeTurns) {
    constexpr double kHold = 1.2;
    constexpr double kLetGo = 0.6;
    constexpr double kLook = 0.1;
    Driver driver(DriveOptions{});
    driver.PlayPastMenus();
    driver.Run("key w down");
    std::set<std::string> hangs;
    for (double time = 0; time < 4 * (kHold + kLetGo); time += kLook) {
        driver.Run(std::fmod(time, kHold + kLetGo) < kHold ? "key e down" : "key e up");
        driver.Run(fmt::format("wait {}", kLook));
        const Json state = driver.Run("state");
        // The clip can be null, so that is checked before it is read as a string. The set is
        // compared whole, so a third clip seen while hanging fails the test just as a missing hand
        // does.
        if (state["player"]["state"] == Json("SwingingState") && !state["player"]["animation"].IsNull())
            hangs.insert(state["player"]["animation"].AsString());
    }
    EXPECT_EQ(hangs, (std::set<std::string>{"Swing", "SwingLeft"}));
    EXPECT_EQ(driver.Run("state")["errors"].AsNumber(), 0);
}

} // namespace
} // namespace varnel
