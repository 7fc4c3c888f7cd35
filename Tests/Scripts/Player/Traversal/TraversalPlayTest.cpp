#include "Tests/Support/PlayTest.h"

namespace varnel {
namespace {

/// The real game, played by input from its start point on the avenue, with the wall of the tower to its right.
class TraversalPlayTest : public PlayTest {
protected:
    TraversalPlayTest() {
        driver.emplace(DriveOptions{});
        driver->PlayPastMenus();
    }

    /// The plain, sneaking and fighting ground states are all on the ground.
    [[nodiscard]] static bool IsGrounded(const Json& state) { return PlayerStateOf(state).ends_with("GroundedState"); }
    std::optional<Json> WaitForState(double seconds, std::string_view name) {
        return WaitUntil(seconds, [&](const Json& state) { return PlayerStateOf(state) == name; });
    }

    /// Runs at the tower beside the start and jumps at it with the swing button held; on the wall, pushes the stick
    /// into its face, which runs straight up it, until the wall ends and the player leaps over its top onto the
    /// roof; lets go of the swing button on the leap. The state on the roof, or absent.
    std::optional<Json> RunUpTheTowerOntoItsRoof() {
        Do("key w down");
        Do("key d down");
        Do("wait 2");
        Do("key d up");
        Do("key e down");
        if (!WaitForState(2, "WallRunState"))
            return std::nullopt;
        Do("key w up");
        if (!WaitUntil(10, [&](const Json& state) {
                PushTheStickAlong(state, kIntoTheTower);
                return PlayerStateOf(state) == "WallRunJumpState";
            }))
            return std::nullopt;
        Do("key e up");
        leapTop = 0;
        std::optional<Json> onRoof = WaitUntil(4, [&](const Json& state) {
            leapTop = std::max(leapTop, PlayerPositionOf(state).y);
            return (PlayerStateOf(state) == "LandingState" || IsGrounded(state)) &&
                   PlayerPositionOf(state).y > kRoofHeight;
        });
        Do("stick left 0 0");
        return onRoof;
    }

    /// The stick pushed fully along a horizontal world direction, as the camera of `state` shows it.
    void PushTheStickAlong(const Json& state, Vec3 way) {
        const Vec3 forward = VectorOf(state["camera"]["forward"]);
        const Vec3 ahead = Normalized(Vec3(forward.x, 0, forward.z));
        const Vec3 right(ahead.z, 0, -ahead.x);
        Do(fmt::format("stick left {:.3f} {:.3f}", Dot(way, right), Dot(way, ahead)));
    }

    /// From the start, looks up the avenue at the gantry across it and grapples to it; the state on its beam, or
    /// absent.
    std::optional<Json> GrappleToTheGantryAhead() {
        Do("key z down");
        const std::optional<Json> dash = WaitForState(1, "WebDashState");
        Do("key z up");
        if (!dash)
            return std::nullopt;
        return WaitForState(3, "GrapplePointMovementState");
    }

    /// Grapples to the gantry ahead, walks along its beam, then holds forward and `key` until the player is in
    /// `leavingState`.
    void GrappleWalkAndLeaveBy(std::string_view key, std::string_view leavingState) {
        const Vec3 start = PlayerPositionOf(State());
        const std::optional<Json> onBeam = GrappleToTheGantryAhead();
        ASSERT_TRUE(onBeam) << "no grapple to the gantry ahead";
        const Vec3 arrived = PlayerPositionOf(*onBeam);
        EXPECT_NEAR(arrived.y, kBeamHeight, 1) << "not on the beam";
        EXPECT_GT(arrived.z - start.z, 10) << "the gantry grappled to is not ahead";
        Do("key d down");
        Do("wait 0.4");
        Do("key d up");
        EXPECT_GT(PlayerPositionOf(State()).x, arrived.x + 1) << "no walk along the beam";
        Do("key w down");
        Do(fmt::format("key {} down", key));
        EXPECT_TRUE(WaitForState(1, leavingState)) << "the beam is not left";
        Do(fmt::format("key {} up", key));
        Do("key w up");
        EXPECT_EQ(State()["errors"].AsNumber(), 0);
    }

    /// The highest point of the last leap off the wall.
    float leapTop = 0;
    static constexpr float kRoofHeight = 50;
    /// The lowest roof of the tower beside the start, and the face the player runs up.
    static constexpr float kTowerRoofHeight = 87.5f;
    static constexpr float kTowerWestFace = 79.24f;
    static constexpr Vec3 kIntoTheTower{1, 0, 0};
    /// The gantries' beams are 9 m up; the player stands on top.
    static constexpr float kBeamHeight = 9;
};

TEST_F(TraversalPlayTest, FromTheStreetThePlayerRunsUpAWallAndOntoItsRoof) {
    const std::optional<Json> roof = RunUpTheTowerOntoItsRoof();
    ASSERT_TRUE(roof) << "no wall run up to the roof";
    // Over the top, not up into the air: a plain leap off the wall would rise 10 m.
    EXPECT_LT(leapTop, kTowerRoofHeight + 4);
    // Standing on it: the leap over the top carried the body clear of the face it ran up.
    Do("wait 1");
    const Json standing = State();
    EXPECT_TRUE(IsGrounded(standing)) << PlayerStateOf(standing);
    EXPECT_NEAR(PlayerPositionOf(standing).y, kTowerRoofHeight, 0.3);
    EXPECT_GT(PlayerPositionOf(standing).x, kTowerWestFace + 1);
    EXPECT_EQ(standing["errors"].AsNumber(), 0);
}

// Held forward on the wall, the stick runs on along it: the camera looks along the face, not into it, and the wall
// fills only its side of the view. Let go, the swing button leaps the player clear of the wall, so that the next
// press swings from a web instead of catching the same wall again.
TEST_F(TraversalPlayTest, OnAWallTheCameraLooksAlongItAndALeapOffLeavesIt) {
    Do("key w down");
    Do("key d down");
    Do("wait 2");
    Do("key d up");
    Do("key e down");
    ASSERT_TRUE(WaitForState(2, "WallRunState"));
    Do("wait 0.8");
    const Json running = State();
    ASSERT_EQ(PlayerStateOf(running), "WallRunState");
    const Vec3 look = VectorOf(running["camera"]["forward"]);
    const Vec3 flatLook = Normalized(Vec3(look.x, 0, look.z));
    EXPECT_LT(std::abs(Dot(flatLook, kIntoTheTower)), std::sin(glm::radians(45.0f))) << "the camera faces the wall";

    Do("key e up");
    ASSERT_TRUE(WaitForState(0.3, "WallRunJumpState"));
    Do("wait 0.5");
    constexpr float kWallRunReach = 1.2f;
    EXPECT_LT(PlayerPositionOf(State()).x, kTowerWestFace - kWallRunReach) << "the leap keeps to the wall";
    Do("key e down");
    EXPECT_TRUE(WaitForState(2, "SwingingState")) << "the wall is caught again";
    Do("key e up");
    Do("key w up");
    EXPECT_EQ(State()["errors"].AsNumber(), 0);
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
        return PlayerStateOf(state) == "AerialState" && VectorOf(state["player"]["velocity"]).y < -5;
    }));
    Do("key z down");
    const std::optional<Json> dash = WaitForState(1, "WebDashState");
    Do("key z up");
    ASSERT_TRUE(dash) << "no dash to the edge";
    const std::optional<Json> hang = WaitForState(2, "GrapplePointHangState");
    ASSERT_TRUE(hang);
    const std::optional<Json> vault = WaitForState(2, "BuildingEdgeGrapplePointJumpState");
    ASSERT_TRUE(vault) << "the edge is not left by a vault";
    // The vault may be seen in the frame it began, before it has moved: its height is taken over the whole leap.
    float highest = PlayerPositionOf(*vault).y;
    EXPECT_TRUE(WaitUntil(3, [&](const Json& state) {
        highest = std::max(highest, PlayerPositionOf(state).y);
        return PlayerStateOf(state) != "BuildingEdgeGrapplePointJumpState";
    }));
    EXPECT_GT(highest, PlayerPositionOf(*hang).y + 1);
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

TEST_F(TraversalPlayTest, TheWebDashFiresInTheAirFromTheHudButtonAndFromItsKey) {
    Do("key w down");
    Do("key e down");
    Do("wait 1.5");
    Do("key e up");
    ASSERT_TRUE(WaitForState(2, "AerialState"));
    Do("click Skill1");
    ASSERT_TRUE(WaitForState(0.3, "SwingSkillState")) << "the HUD's skill button fires nothing";
    // The lines pull once they have held for a moment, up to the game's top horizontal speed.
    EXPECT_TRUE(WaitUntil(0.5, [](const Json& state) {
        return PlayerStateOf(state) == "SwingSkillState" && VectorOf(state["player"]["velocity"]).z > 33;
    })) << "the dash does not carry on";
    ASSERT_TRUE(WaitForState(2, "AerialState")) << "the dash does not end";
    Do("key l down");
    Do("wait 0.1");
    Do("key l up");
    EXPECT_TRUE(WaitForState(0.3, "SwingSkillState")) << "the swing-skill key fires nothing";
    EXPECT_EQ(State()["errors"].AsNumber(), 0);
}

TEST_F(TraversalPlayTest, FromTheStartThePlayerGrapplesToAGantryAndJumpsOffIt) {
    GrappleWalkAndLeaveBy("space", "BuildingEdgeGrapplePointJumpState");
}

TEST_F(TraversalPlayTest, FromAGantryThePlayerSwingsAway) {
    GrappleWalkAndLeaveBy("e", "SwingingState");
}

/// Where the gameplay screen puts its touch controls, in pixels from the bottom left of the 1280 by 720 picture.
constexpr std::string_view kMoveStick = "180 180";
constexpr std::string_view kMoveStickForward = "180 250";
constexpr std::string_view kSwingButton = "1160 270";
constexpr std::string_view kJumpButton = "1013 245";
constexpr std::string_view kGrappleButton = "1018 370";
constexpr std::string_view kTrickStick = "700 150";

TEST_F(TraversalPlayTest, ByTouchThePlayerRunsSwingsJumpsDoesATrickAndTurnsTheCamera) {
    const auto touch = [&](int finger, std::string_view phase, std::string_view at) {
        Do(fmt::format("touch {} {} {}", finger, phase, at));
    };
    touch(1, "down", kMoveStick);
    touch(1, "move", kMoveStickForward);
    ASSERT_TRUE(WaitUntil(1, [](const Json& state) {
        return IsGrounded(state) && VectorOf(state["player"]["velocity"]).z > 5;
    })) << "the move stick does not run";

    touch(2, "down", kSwingButton);
    EXPECT_TRUE(WaitForState(2, "SwingingState")) << "the swing button does not swing";
    touch(2, "up", kSwingButton);
    ASSERT_TRUE(WaitForState(2, "AerialState"));
    touch(3, "down", kTrickStick);
    touch(3, "move", "700 250");
    EXPECT_TRUE(WaitUntil(0.5, [](const Json& state) { return state["player"]["animation"] == Json("FlipForward"); }))
        << "the trick stick plays no trick";
    touch(3, "up", "700 250");
    touch(1, "up", kMoveStickForward);
    ASSERT_TRUE(WaitUntil(6, IsGrounded));

    touch(4, "down", kJumpButton);
    EXPECT_TRUE(WaitForState(0.3, "JumpState")) << "the jump button does not jump";
    touch(4, "up", kJumpButton);
    ASSERT_TRUE(WaitUntil(4, IsGrounded));

    const float facing = VectorOf(State()["camera"]["forward"]).x;
    touch(5, "down", "640 200");
    for (const std::string_view at : {"740 200", "840 200"}) {
        touch(5, "move", at);
        Do("wait 0.3");
    }
    touch(5, "up", "840 200");
    Do("wait 0.5");
    EXPECT_GT(std::abs(VectorOf(State()["camera"]["forward"]).x - facing), 0.3) << "a drag does not turn the camera";
    EXPECT_EQ(State()["errors"].AsNumber(), 0);
}

TEST_F(TraversalPlayTest, TheGrappleButtonReachesForARoofEdgeByTouch) {
    ASSERT_TRUE(RunUpTheTowerOntoItsRoof());
    Do("key s down");
    Do("wait 0.6");
    Do("key s up");
    Do("key space down");
    Do("wait 0.1");
    Do("key space up");
    ASSERT_TRUE(WaitUntil(3, [](const Json& state) {
        return PlayerStateOf(state) == "AerialState" && VectorOf(state["player"]["velocity"]).y < -5;
    }));
    Do(fmt::format("touch 1 down {}", kGrappleButton));
    EXPECT_TRUE(WaitForState(1, "WebDashState"));
    Do(fmt::format("touch 1 up {}", kGrappleButton));
}

} // namespace
} // namespace varnel
