#pragma once

#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/GameState.h"

#include <functional>
#include <optional>
#include <set>

namespace varnel {

/// The real game, played through a Driver by the commands a player's input sends. The test starts the driver with
/// the options it needs, and may start it again.
class PlayTest : public testing::Test {
protected:
    Json State() { return driver->Run("state"); }
    /// Fails the test when the driver refuses the command.
    void Do(std::string_view command);
    void Wait(double seconds);
    /// Waits in steps of `step` seconds, at most `seconds`, until `done` holds for the state; that state, or nothing
    /// when it did not hold in time.
    std::optional<Json> WaitUntil(double seconds, const std::function<bool(const Json&)>& done, double step = 0.1);
    /// Presses or lets go of a key; one that is already so is left alone.
    void Key(char key, bool down);
    void LetGoOfKeys();

    /// For a game started again on the same profile; it outlives the driver.
    TemporaryFolder profile;
    std::optional<Driver> driver;
    /// The keys held down; a test that starts the driver again clears them.
    std::set<char> held;
};

} // namespace varnel
