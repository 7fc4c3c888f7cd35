#include "Tests/Sturdy/MixedPlay.h"

#include "Engine/Core/Files.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

constexpr double kMinute = 60;
constexpr double kDeathEvery = 45;
/// So that an hour of play fits in the log's one file.
constexpr std::uintmax_t kLogBytesPerMinute = 64 << 10;
/// What may come and go between two minutes of play: a fight's enemies, a mission's props, the traffic.
constexpr double kObjectSlack = 1.25;
constexpr std::size_t kMemorySlack = 48 << 20;

std::uintmax_t LogBytes(const std::filesystem::path& profile) {
    std::uintmax_t bytes = 0;
    for (const char* name : {"varnel.log", "varnel.log.old"})
        if (std::error_code error; std::filesystem::exists(profile / name, error))
            bytes += std::filesystem::file_size(profile / name);
    return bytes;
}

// Minutes of random keys, sticks and buttons, with a death now and then: the game logs no error, and after the first
// minute its objects, its memory and its log stay level. VARNEL_PLAY_MINUTES plays longer.
TEST(MixedPlayTest, RestlessPlayLeavesObjectsMemoryAndLogLevel) {
    const double minutes = std::max(2.0, EnvironmentNumber("VARNEL_PLAY_MINUTES", 3));
    const TemporaryFolder profile;
    LogRecorder log;
    Driver driver(DriveOptions{.seed = 5, .profile = profile.Path()});
    driver.PlayPastMenus();
    MixedPlay play(driver, {.seed = 5, .deathEvery = kDeathEvery});
    play.Play(kMinute);

    const std::size_t settledObjects = Object::LiveCount();
    const std::size_t settledMemory = MemoryInUse();
    const std::uintmax_t settledLog = LogBytes(profile.Path());
    std::size_t mostObjects = settledObjects;
    std::size_t mostMemory = settledMemory;
    for (int minute = 1; minute < static_cast<int>(minutes); ++minute) {
        play.Play(kMinute);
        mostObjects = std::max(mostObjects, Object::LiveCount());
        mostMemory = std::max(mostMemory, MemoryInUse());
    }
    const double laterMinutes = std::floor(minutes) - 1;
    const std::uintmax_t logged = LogBytes(profile.Path()) - settledLog;
    std::cout << fmt::format(
        "{:.0f} minutes: objects {} -> at most {}, memory {:.1f} -> at most {:.1f} MB, log {} bytes "
        "a minute\n",
        minutes, settledObjects, mostObjects, settledMemory / 1048576.0, mostMemory / 1048576.0,
        static_cast<double>(logged) / laterMinutes);

    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    EXPECT_LE(static_cast<double>(mostObjects), static_cast<double>(settledObjects) * kObjectSlack);
    EXPECT_LE(mostMemory, settledMemory + kMemorySlack);
    EXPECT_LE(static_cast<double>(logged), static_cast<double>(kLogBytesPerMinute) * laterMinutes);
}

} // namespace
} // namespace varnel
