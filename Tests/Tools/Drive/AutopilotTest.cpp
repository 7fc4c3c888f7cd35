#include "Tools/Drive/Autopilot.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Files.h"
#include "Scripts/MissionSystem/Campaigns/MissionManagerSO.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"

#include <chrono>
#include <map>
#include <set>

namespace varnel {
namespace {

constexpr int kFramesPerSecond = 30;
/// Game seconds to wait for the next free-roam mission: the game starts one 10 s after the last has ended.
constexpr double kFreeRoamWait = 30;

double WallSeconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

/// The free-roam missions of the content, by name.
std::set<std::string> FreeRoamMissions() {
    std::set<std::string> names;
    for (const Handle<MissionSequence>& mission : Assets().LoadAll<MissionSequence>())
        if (mission->IsFreeRoam)
            names.insert(mission->Name());
    return names;
}

/// The best stars of every campaign mission as the game knows them now, by mission name.
std::map<std::string, int> CampaignStars() {
    std::map<std::string, int> stars;
    for (const auto& [key, campaign] : MissionManagerSO::Instance().Missions)
        for (const Handle<MissionSequence>& mission : campaign.Missions)
            if (mission)
                stars[mission->Name()] = mission->Stars;
    return stars;
}

int ErrorsOf(const Json& state) {
    return static_cast<int>(state["errors"].AsNumber());
}

/// From an empty profile the autopilot plays every campaign mission in order, then waits for and plays each
/// free-roam mission of the content as the game starts them, all by input alone, to their result screens; the
/// stars are kept across a restart.
TEST(AutopilotTest, PlaysEveryMissionFromAnEmptyProfileToItsResult) {
    TemporaryFolder profile;
    std::map<std::string, int> earned;
    {
        Driver driver(DriveOptions{.seed = 7, .framesPerSecond = kFramesPerSecond, .profile = profile.Path()});
        Autopilot pilot(driver);
        const Autopilot::Outcome booted = pilot.ReachMainMenu();
        ASSERT_TRUE(booted) << booted.reason;
        const auto play = [&](std::string_view mission, auto&& start) {
            SCOPED_TRACE(std::string(mission));
            const auto wall = std::chrono::steady_clock::now();
            const Autopilot::Outcome started = start();
            ASSERT_TRUE(started) << started.reason;
            ASSERT_EQ(started.reason, mission);
            const Autopilot::Outcome played = pilot.PlayMission();
            ASSERT_TRUE(played) << played.reason;
            EXPECT_EQ(ErrorsOf(pilot.State()), 0) << "after " << mission;
            const Autopilot::Outcome left = pilot.LeaveResult();
            ASSERT_TRUE(left) << left.reason;
            std::cout << fmt::format("{}: {:.1f} s\n", mission, WallSeconds(wall));
        };
        for (const auto& [key, campaign] : MissionManagerSO::Instance().Missions) {
            if (!campaign.Active)
                continue;
            for (std::size_t position = 0; position < campaign.Missions.size(); ++position) {
                ASSERT_TRUE(campaign.Missions[position]) << key << " " << position;
                play(campaign.Missions[position]->Name(),
                     [&] { return pilot.StartCampaignMission(key, static_cast<int>(position)); });
                if (testing::Test::HasFatalFailure())
                    return;
            }
        }
        earned = CampaignStars();
        for (const auto& [mission, stars] : earned)
            EXPECT_GE(stars, 1) << mission;

        // The game picks free-roam missions at random: play what comes until each has been played once.
        std::set<std::string> waiting = FreeRoamMissions();
        const std::size_t draws = waiting.size() * 6;
        for (std::size_t draw = 0; draw < draws && !waiting.empty(); ++draw) {
            const Autopilot::Outcome next = pilot.AwaitMission(kFreeRoamWait);
            ASSERT_TRUE(next) << next.reason;
            const std::string mission = next.reason;
            play(mission, [&] { return next; });
            if (testing::Test::HasFatalFailure())
                return;
            waiting.erase(mission);
        }
        EXPECT_THAT(waiting, testing::IsEmpty()) << "never started by the game in " << draws << " draws";
        EXPECT_EQ(ErrorsOf(pilot.Look()), 0);
    }
    Driver restarted(DriveOptions{.seed = 8, .framesPerSecond = kFramesPerSecond, .profile = profile.Path()});
    Autopilot pilot(restarted);
    ASSERT_TRUE(pilot.ReachMainMenu());
    EXPECT_EQ(CampaignStars(), earned);
    EXPECT_EQ(ErrorsOf(pilot.Look()), 0);
}

} // namespace
} // namespace varnel
