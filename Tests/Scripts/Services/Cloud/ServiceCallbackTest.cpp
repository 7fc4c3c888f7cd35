#include "Scripts/Services/Cloud/ServiceCallback.h"

#include <gmock/gmock.h>

namespace varnel {
namespace {

// A request made without a callback is answered into nothing; one with a callback hears the answer once.
TEST(ServiceCallbackTest, ANullCallbackHearsNothingAndASetOneHearsTheAnswerOnce) {
    EXPECT_NO_THROW(Report(ServiceCallback(), false, "nobody listens"));
    EXPECT_NO_THROW(Report(std::function<void(bool)>(), true));

    std::vector<std::pair<bool, std::string>> heard;
    Report(ServiceCallback([&](bool success, const std::string& message) { heard.emplace_back(success, message); }),
           true, "done");
    EXPECT_THAT(heard, testing::ElementsAre(std::pair<bool, std::string>(true, "done")));
}

} // namespace
} // namespace varnel
