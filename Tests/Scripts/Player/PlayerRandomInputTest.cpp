#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Variables/Variable.h"
#include "Scripts/Environment/City/CityGenerator.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"

#include <random>

namespace varnel {
namespace {

constexpr std::array kKeys{"w", "a", "s", "d", "e", "space", "l"};
/// Seconds between two looks at the player.
constexpr double kLook = 0.25;
/// An airborne or swinging state held longer than this is taken for stuck.
constexpr float kLongestAirborneState = 30;
/// A little below the street: the body's origin dips under it for a moment on a hard landing.
constexpr float kLowestHeight = -0.5f;

Vec3 VectorOf(const Json& json) {
    const Json::Array& values = json.AsArray();
    const auto at = [&](std::size_t axis) { return static_cast<float>(values.at(axis).AsNumber()); };
    return {at(0), at(1), at(2)};
}

/// The middle of the body, wherever the swing leans it: a body brushing a wall is not in it.
bool IsInsideABuilding(const SceneObject& player) {
    constexpr Vec3 kMiddle{0, 0.9f, 0};
    constexpr float kProbe = 0.05f;
    return Physics::CheckSphere(player.TransformPoint(kMiddle), kProbe, LayerMask::Of(Layer::Named("Building")));
}

/// Random keys pressed and let go for a few minutes of game time: after every look the player is still a number,
/// above the street, out of the buildings, inside the city, and moving on from state to state.
void PlayAtRandom(std::uint64_t seed, double seconds) {
    LogRecorder log;
    Driver driver(DriveOptions{.seed = seed});
    driver.Run("wait 0.5");
    const Handle<CityGenerator> city = Scenes().FindComponent<CityGenerator>();
    ASSERT_TRUE(city);
    const Rect bounds = city->Layout().bounds;
    const Handle<SceneObject> body = Scenes().FindWithTag("Player");
    ASSERT_TRUE(body);
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::size_t> anyKey(0, kKeys.size() - 1);
    std::bernoulli_distribution press(0.5);
    const Handle<FloatVariable> stateTime = Assets().Load<FloatVariable>("PlayerStateElapsedTime");
    for (double time = 0; time < seconds; time += kLook) {
        driver.Run(fmt::format("key {} {}", kKeys[anyKey(random)], press(random) ? "down" : "up"));
        driver.Run(fmt::format("wait {}", kLook));
        const Json state = driver.Run("state");
        const Json& player = state["player"];
        const Vec3 position = VectorOf(player["position"]);
        const std::string name = player["state"].AsString();
        SCOPED_TRACE(fmt::format("seed {}, {:.2f} s: {} at {}", seed, time, name, position));
        ASSERT_TRUE(IsFinite(position) && IsFinite(VectorOf(player["velocity"])));
        ASSERT_GE(position.y, kLowestHeight);
        ASSERT_FALSE(IsInsideABuilding(*body));
        ASSERT_TRUE(bounds.Contains({position.x, position.z}));
        if (!name.ends_with("GroundedState")) {
            ASSERT_LT(stateTime->Value(), kLongestAirborneState);
        }
        ASSERT_EQ(state["errors"], Json(0));
    }
}

TEST(PlayerRandomInputTest, MinutesOfRandomKeysLeaveThePlayerSoundAndFree) {
    constexpr double kMinutes = 3;
    for (const std::uint64_t seed : {1u, 7u, 42u})
        PlayAtRandom(seed, kMinutes * 60);
}

} // namespace
} // namespace varnel
