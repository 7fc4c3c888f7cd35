#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/ScreenReader.h"
#include "Engine/Variables/Variable.h"
#include "Scripts/Environment/City/CityGenerator.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/GameState.h"

#include <random>

namespace varnel {
namespace {

/// Every key the game binds, but the pause: move, jump, swing, attack, skill, swing skill and grapple dash.
constexpr std::array kKeys{"w", "a", "s", "d", "space", "e", "k", "n", "l", "z"};
/// The on-screen controls a finger plays with; the pause button is left alone, as above.
constexpr std::array kControls{"Swing", "Jump", "Attack", "Grapple", "Skill1", "MoveStick"};
constexpr int kRightMouseButton = 1;
constexpr int kControlFinger = 1;
constexpr int kCameraFinger = 2;
constexpr Vec2 kScreen{1280, 720};
/// A finger on the stick pushes it this far from where it came down.
constexpr float kStickReach = 60;
/// Seconds between two random acts, each followed by a look at the player.
constexpr double kLook = 0.25;
/// Simulated frames a second: fewer than the game's usual 60 keep the ten minutes a seed quick to run, and the
/// physics steps at its own fixed rate whatever the frame rate.
constexpr int kFramesPerSecond = 30;
/// An airborne or swinging state held longer than this is taken for stuck.
constexpr float kLongestAirborneState = 30;
/// A little below the street: the body's origin dips under it for a moment on a hard landing.
constexpr float kLowestHeight = -0.5f;

/// Both the middle of the body, wherever a swing or a dash leans it, and the point just above its feet: a body that
/// brushes a wall, or is tilted towards the wall it stands against, is not in it.
bool IsInsideABuilding(const SceneObject& player) {
    constexpr Vec3 kMiddle{0, 0.9f, 0};
    constexpr Vec3 kAboveTheFeet{0, 0.2f, 0};
    constexpr float kProbe = 0.05f;
    const LayerMask buildings = LayerMask::Of(Layer::Named("Building"));
    return Physics::CheckSphere(player.TransformPoint(kMiddle), kProbe, buildings) &&
           Physics::CheckSphere(player.TransformPoint(kAboveTheFeet), kProbe, buildings);
}

/// A player who does any one thing at a time with the keyboard, the mouse or a finger, at random.
class RandomHands {
public:
    explicit RandomHands(std::uint64_t seed) : _random(seed) {}

    void Act(Driver& driver) {
        switch (std::uniform_int_distribution(0, 5)(_random)) {
        case 0: MoveTheMouse(); break;
        case 1: Touch(driver); break;
        default: PressAKey(driver); break;
        }
    }

private:
    void PressAKey(Driver& driver) {
        const char* key = kKeys[std::uniform_int_distribution<std::size_t>(0, kKeys.size() - 1)(_random)];
        driver.Run(fmt::format("key {} {}", key, Coin() ? "down" : "up"));
    }

    /// Turns the camera with the right button held, or lets go of it.
    void MoveTheMouse() {
        Input().MoveMouse(AnywhereOnScreen());
        Input().SetMouseButton(kRightMouseButton, Coin());
    }

    /// A finger comes down on a control, pushes the stick or drags the camera, and is lifted again.
    void Touch(Driver& driver) {
        if (_control) {
            const bool keepsPushing = *_control == "MoveStick" && Coin();
            const Vec2 at = keepsPushing ? _controlAt + StickPush() : _controlAt;
            driver.Run(fmt::format("touch {} {} {} {}", kControlFinger, keepsPushing ? "move" : "up", at.x, at.y));
            if (!keepsPushing)
                _control.reset();
        } else if (Coin()) {
            const char* control =
                kControls[std::uniform_int_distribution<std::size_t>(0, kControls.size() - 1)(_random)];
            if (const std::optional<Vec2> at = ScreenReader::FindControl(control)) {
                _control = control;
                _controlAt = *at;
                driver.Run(fmt::format("touch {} down {} {}", kControlFinger, at->x, at->y));
            }
        } else {
            const Vec2 at = InTheSky();
            const char* phase = _isDragging ? (Coin() ? "move" : "up") : "down";
            _isDragging = std::string_view(phase) != "up";
            driver.Run(fmt::format("touch {} {} {} {}", kCameraFinger, phase, at.x, at.y));
        }
    }

    Vec2 AnywhereOnScreen() {
        return {std::uniform_real_distribution(0.0f, kScreen.x)(_random),
                std::uniform_real_distribution(0.0f, kScreen.y)(_random)};
    }
    /// The upper middle of the screen, clear of the on-screen controls along its edges.
    Vec2 InTheSky() {
        return {std::uniform_real_distribution(0.35f, 0.65f)(_random) * kScreen.x,
                std::uniform_real_distribution(0.45f, 0.8f)(_random) * kScreen.y};
    }
    Vec2 StickPush() {
        const float angle = std::uniform_real_distribution(0.0f, 2 * std::numbers::pi_v<float>)(_random);
        return kStickReach * Vec2(std::cos(angle), std::sin(angle));
    }
    bool Coin() { return std::bernoulli_distribution(0.5)(_random); }

    std::mt19937_64 _random;
    std::optional<std::string_view> _control;
    Vec2 _controlAt;
    bool _isDragging = false;
};

/// The real game past its menus, then random input for some minutes of game time: after every act the player is
/// still a number, above the street, out of the buildings, inside the city, moving on from state to state, and
/// nothing has logged an error (an absent handle used in a frame is logged as one).
void PlayAtRandom(std::uint64_t seed, double seconds) {
    LogRecorder log;
    Driver driver(DriveOptions{.seed = seed, .framesPerSecond = kFramesPerSecond});
    driver.PlayPastMenus();
    ASSERT_EQ(driver.Run("state")["menu"], Json("GameplayMenu"));
    const Handle<CityGenerator> city = Scenes().FindComponent<CityGenerator>();
    ASSERT_TRUE(city);
    // A body pressed against the city's edge wall may reach a little way past the wall's face, never through it.
    constexpr float kWallContact = 0.5f;
    const Rect bounds{city->Layout().bounds.min - Vec2(kWallContact),
                      city->Layout().bounds.size + Vec2(2 * kWallContact)};
    const Handle<SceneObject> body = Scenes().FindWithTag("Player");
    ASSERT_TRUE(body);
    const Handle<FloatVariable> stateTime = Assets().Load<FloatVariable>("PlayerStateElapsedTime");
    RandomHands hands(seed);
    std::set<std::string> statesSeen;
    for (double time = 0; time < seconds; time += kLook) {
        hands.Act(driver);
        driver.Run(fmt::format("wait {}", kLook));
        const Json state = driver.Run("state");
        const Json& player = state["player"];
        const Vec3 position = VectorOf(player["position"]);
        const std::string name = player["state"].AsString();
        statesSeen.insert(name);
        SCOPED_TRACE(
            fmt::format("seed {}, {:.2f} s: {} at {}, menu {}", seed, time, name, position, state["menu"].Dump()));
        ASSERT_TRUE(player["position"].IsArray() && player["velocity"].IsArray()) << "no player";
        ASSERT_TRUE(IsFinite(position) && IsFinite(VectorOf(player["velocity"])));
        ASSERT_GE(position.y, kLowestHeight);
        ASSERT_FALSE(IsInsideABuilding(*body));
        ASSERT_TRUE(bounds.Contains({position.x, position.z}));
        if (!name.ends_with("GroundedState")) {
            ASSERT_LT(stateTime->Value(), kLongestAirborneState);
        }
        ASSERT_EQ(state["errors"], Json(0)) << fmt::format("{}", fmt::join(log.TakeErrors(), "\n"));
    }
    std::cout << fmt::format("seed {}: {} states: {}\n", seed, statesSeen.size(), fmt::join(statesSeen, " "));
}

class PlayerRandomInputTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(PlayerRandomInputTest, TenMinutesOfRandomInputLeaveThePlayerSoundAndFree) {
    constexpr double kMinutes = 10;
    PlayAtRandom(GetParam(), kMinutes * 60);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayerRandomInputTest, testing::Values(1u, 7u, 42u, 1234u, 99991u));

} // namespace
} // namespace varnel
