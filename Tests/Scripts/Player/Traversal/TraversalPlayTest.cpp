#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"

namespace varnel {
namespace {

/// The real game, played by input from its start point on the avenue, with the wall of the tower to its right.
class TraversalPlayTest : public testing::Test {
protected:
    TraversalPlayTest() {
        // The game starts paused behind its menu: past the loading screen and the ads question, then Play's countdown.
        driver.Run("wait 3");
        driver.Run("click Decline");
        driver.Run("click Play");
        driver.Run("wait 3.5");
    }

    Json State() { return driver.Run("state"); }
    [[nodiscard]] static std::string StateOf(const Json& state) { return state["player"]["state"].AsString(); }
    [[nodiscard]] static Vec3 PositionOf(const Json& state) {
        const Json::Array& position = state["player"]["position"].AsArray();
        const auto at = [&](std::size_t axis) { return static_cast<float>(position.at(axis).AsNumber()); };
        return {at(0), at(1), at(2)};
    }
    void Do(std::string_view command) { ASSERT_TRUE(driver.Run(command)["ok"].AsBool()) << command; }

    /// Waits in steps of `step` seconds, at most `seconds`, until `done` holds for the state; returns that state.
    std::optional<Json> WaitUntil(double seconds, const std::function<bool(const Json&)>& done, double step = 0.1) {
        for (double time = 0; time < seconds; time += step) {
            driver.Run(fmt::format("wait {}", step));
            Json state = State();
            if (done(state))
                return state;
        }
        return std::nullopt;
    }
    std::optional<Json> WaitForState(double seconds, std::string_view name) {
        return WaitUntil(seconds, [&](const Json& state) { return StateOf(state) == name; });
    }

    /// Runs at the tower beside the start, jumps at it with the swing button held, and runs up it until the wall
    /// ends and the player leaps over its top; then lets go and steers onto the roof. The roof state, or absent.
    std::optional<Json> RunUpTheTowerOntoItsRoof() {
        Do("key w down");
        Do("key d down");
        Do("wait 2");
        Do("key d up");
        Do("key e down");
        if (!WaitForState(2, "WallRunState"))
            return std::nullopt;
        if (!WaitForState(10, "WallRunJumpState"))
            return std::nullopt;
        Do("key e up");
        Do("key d down");
        std::optional<Json> onRoof = WaitUntil(4, [](const Json& state) {
            return (StateOf(state) == "LandingState" || StateOf(state) == "GroundedState") &&
                   PositionOf(state).y > kRoofHeight;
        });
        Do("key d up");
        Do("key w up");
        return onRoof;
    }

    static constexpr float kRoofHeight = 50;

    Driver driver{DriveOptions{}};
};

TEST_F(TraversalPlayTest, FromTheStreetThePlayerRunsUpAWallAndOntoItsRoof) {
    const std::optional<Json> roof = RunUpTheTowerOntoItsRoof();
    ASSERT_TRUE(roof) << "no wall run up to the roof";
    EXPECT_EQ((*roof)["errors"].AsNumber(), 0);
}

TEST_F(TraversalPlayTest, OffARoofThePlayerGrapplesBackToItsEdgeAndVaultsOverIt) {
    ASSERT_TRUE(RunUpTheTowerOntoItsRoof());
    // Back off the roof the way the player came, then reach for the edge while falling past it.
    Do("key s down");
    Do("wait 0.6");
    Do("key s up");
    Do("key space down");
    Do("wait 0.1");
    Do("key space up");
    ASSERT_TRUE(WaitUntil(3, [](const Json& state) {
        return StateOf(state) == "AerialState" && state["player"]["velocity"].AsArray().at(1).AsNumber() < -5;
    }));
    Do("key z down");
    const std::optional<Json> dash = WaitForState(1, "WebDashState");
    Do("key z up");
    ASSERT_TRUE(dash) << "no dash to the edge";
    const std::optional<Json> hang = WaitForState(2, "GrapplePointHangState");
    ASSERT_TRUE(hang);
    const std::optional<Json> vault = WaitForState(2, "BuildingEdgeGrapplePointJumpState");
    ASSERT_TRUE(vault) << "the edge is not left by a vault";
    EXPECT_GT(PositionOf(*vault).y, PositionOf(*hang).y);
    EXPECT_TRUE(WaitUntil(3, [](const Json& state) { return StateOf(state) != "BuildingEdgeGrapplePointJumpState"; }));
    EXPECT_EQ(State()["errors"].AsNumber(), 0);
}

TEST_F(TraversalPlayTest, TheRightStickInTheAirPlaysEachOfTheFourTricks) {
    // One swing and its release throw the player high enough for all four.
    Do("key w down");
    Do("key e down");
    Do("wait 1.5");
    Do("key e up");
    ASSERT_TRUE(WaitForState(2, "AerialState"));
    const std::array<std::pair<const char*, const char*>, 4> tricks{
        {{"0 1", "FlipForward"}, {"0 -1", "FlipBackward"}, {"1 0", "SpinClockwise"}, {"-1 0", "SpinCounterClockwise"}}};
    for (const auto& [stick, clip] : tricks) {
        Do(fmt::format("stick right {}", stick));
        const std::optional<Json> trick =
            WaitUntil(0.5, [&](const Json& state) { return state["player"]["animation"] == Json(clip); });
        EXPECT_TRUE(trick) << clip;
        Do("stick right 0 0");
        Do("wait 0.6");
    }
    EXPECT_EQ(State()["errors"].AsNumber(), 0);
}

} // namespace
} // namespace varnel
