#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/GameState.h"

#include <random>
#include <set>

namespace varnel {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// Seconds of play between two presses: a quick player, and short enough to keep the run cheap.
constexpr double kBetweenPresses = 0.1;
/// A screen may stand without a way out this long, as the countdown or a loading screen does, and no longer.
constexpr double kLongestWithoutWayOut = 12;

constexpr std::array kBackPresses{"key escape", "pad buttonEast"};

std::vector<std::string> ButtonsOf(const Json& state) {
    std::vector<std::string> buttons;
    for (const Json& button : state["buttons"].AsArray())
        buttons.push_back(button.AsString());
    return buttons;
}

/// What a player is left with after a press.
struct Look {
    bool isPausedWithoutMenu = false;
    bool hasWayOut = true;
};

Look LookAt(const Json& state) {
    const bool isPaused = state["timeScale"].AsNumber() == 0;
    const std::string menu = MenuOf(state);
    return {.isPausedWithoutMenu = isPaused && (menu.empty() || menu == "GameplayMenu"),
            .hasWayOut = menu.empty() || !ButtonsOf(state).empty()};
}

/// Presses visible buttons and back at random, `presses` times, from the consent form on: the game never logs an
/// error, never stands paused with no menu to resume it, and never keeps a screen that offers no way on. Returns the
/// screens it saw on top.
std::set<std::string> ClickAtRandom(std::uint64_t seed, int presses) {
    LogRecorder log;
    Driver driver(DriveOptions{.seed = seed});
    driver.Run("wait 3");
    std::mt19937_64 random(seed);
    std::bernoulli_distribution pressBack(0.15);
    double withoutWayOut = 0;
    std::string history;
    std::set<std::string> seen;
    for (int press = 0; press < presses; ++press) {
        const Json before = driver.Run("state");
        const std::vector<std::string> buttons = ButtonsOf(before);
        std::string action;
        if (buttons.empty() || pressBack(random)) {
            const char* back = kBackPresses[std::uniform_int_distribution<std::size_t>(0, 1)(random)];
            action = back;
            driver.Run(fmt::format("{} down", back));
            driver.Run(fmt::format("{} up", back));
        } else {
            action = "click " + buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random)];
            const Json answer = driver.Run(action);
            EXPECT_TRUE(answer["ok"].AsBool()) << action << " on " << MenuOf(before) << ": " << answer.Dump();
        }
        driver.Run(fmt::format("wait {}", kBetweenPresses));
        history = fmt::format("{} > {} on {}", history.substr(history.size() > 600 ? history.size() - 600 : 0), action,
                              MenuOf(before));
        const Json after = driver.Run("state");
        seen.insert(MenuOf(after));
        const Look look = LookAt(after);
        SCOPED_TRACE(fmt::format("seed {}, press {}: {}\n{}", seed, press, history, after.Dump()));
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
        EXPECT_FALSE(look.isPausedWithoutMenu);
        withoutWayOut = look.hasWayOut ? 0 : withoutWayOut + kBetweenPresses;
        if (withoutWayOut >= kLongestWithoutWayOut)
            ADD_FAILURE() << "no way out for " << withoutWayOut << " s";
        if (::testing::Test::HasFailure())
            break;
    }
    return seen;
}

TEST(RandomClicksTest, ThousandsOfRandomPressesNeverTrapThePlayer) {
    constexpr int kPressesPerSeed = 1250;
    std::set<std::string> seen;
    for (const std::uint64_t seed : {1u, 5u, 23u, 77u})
        seen.merge(ClickAtRandom(seed, kPressesPerSeed));
    // The presses went everywhere a player can go from the menu, so the run above says something of each screen.
    for (const char* screen :
         {"MainMenu", "GameplayMenu", "MissionMenu", "MissionDetailsMenu", "AbilitiesMenu", "SettingsMenu"})
        EXPECT_THAT(seen, Contains(screen));
}

} // namespace
} // namespace varnel
