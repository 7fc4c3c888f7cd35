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

} // namespace varnel
