/*
 * Turns key presses and waits into text commands for the driver; a command it does not answer with
 * "ok" fails the test in Do.
 */
#include "Tests/Support/PlayTest.h"

namespace varnel {

void PlayTest::Do(std::string_view command) {
    ASSERT_TRUE(driver->Run(command)["ok"].AsBool()) << command;
}

void PlayTest::Wait(double seconds) {
    Do(fmt::format("wait {}", seconds));
}

std::optional<Json> PlayTest::WaitUntil(double seconds, const std::function<bool(const Json&)>& done, double step) {
    for (double time = 0; time < seconds; time += step) {
        Wait(step);
        Json state = State();
        if (done(state))
            return state;
    }
    return std::nullopt;
}

void PlayTest::Key(char key, bool down) {
    if (held.contains(key) == down)
        return;
    Do(fmt::format("key {} {}", key, down ? "down" : "up"));
    down ? void(held.insert(key)) : void(held.erase(key));
}

void PlayTest::LetGoOfKeys() {
    // Walks a copy, because Key erases from `held` and would invalidate the iterator of the set
    // being walked.
    for (const char key : std::set<char>(held))
        Key(key, false);
}

} // namespace varnel
