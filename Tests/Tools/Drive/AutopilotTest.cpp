#include "Tools/Drive/Autopilot.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/MissionSystem/Campaigns/FreeRoamMissionManager.h"
#include "Scripts/MissionSystem/Campaigns/MissionManagerSO.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Scripts/UI/Menus/MissionCompleteMenu.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/GameState.h"

#include <chrono>
#include <map>
#include <set>

namespace varnel {
namespace {

constexpr int kFramesPerSecond = 30;
/// Game seconds to wait for the next free-roam mission: the game starts one 10 s after the last has ended.
constexpr double kFreeRoamWait = 30;
/// Draws of the free-roam manager allowed for each of its missions to come up.
constexpr std::size_t kDrawsPerMission = 10;

double WallSeconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

/// The missions the game draws from between missions, by name.
std::set<std::string> FreeRoamMissions() {
    std::set<std::string> names;
    if (const Handle<FreeRoamMissionManager> manager = Scenes().FindComponent<FreeRoamMissionManager>())
        for (const FreeRoamMissionManager::FreeRoamMissionConfig& config : manager->Configs())
            if (config.missionSequence)
                names.insert(config.missionSequence->Name());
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

/// Game seconds the result screen takes to reveal its stars and the button that leaves.
constexpr double kRevealSeconds = 10;

bool OffersContinue(const Json& state) {
    const Json& buttons = state["buttons"];
    return buttons.IsArray() && std::ranges::count(buttons.AsArray(), Json("Continue")) > 0;
}

int ErrorsOf(const Json& state) {
    return static_cast<int>(state["errors"].AsNumber());
}

bool IsHeldForAScene(const Json& state) {
    return PlayerStateOf(state) == "CinematicsState";
}

bool HasChaseMarker(const Json& state) {
    const Json& targets = state["mission"]["targets"];
    return targets.IsArray() &&
           std::ranges::any_of(targets.AsArray(), [](const Json& target) { return target["kind"] == Json("chase"); });
}

/// A moment of a mission at which the player may abort.
struct Moment {
    std::string_view name;
    bool (*isNow)(const Json& state);
};

constexpr std::array kMoments{
    Moment{"a chase", [](const Json& state) { return HasChaseMarker(state) && !IsHeldForAScene(state); }},
    Moment{"a dialogue", [](const Json& state) { return MenuOf(state) == "DialogueMenu"; }},
    Moment{"a cinematic",
           [](const Json& state) {
               return StepOf(state) == "CinematicsMissionStep" && IsHeldForAScene(state) &&
                      MenuOf(state) != "DialogueMenu";
           }},
    Moment{"a cutscene",
           [](const Json& state) { return StepOf(state) == "CutsceneSequenceMissionStep" && IsHeldForAScene(state); }},
};

/// From an empty profile the autopilot plays every campaign mission in order, then waits for and plays each
/// free-roam mission as the game starts them, all by input alone, to their result screens; the stars are kept across
/// a restart.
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
            const double playedFrom = pilot.Clock();
            const Autopilot::Outcome played = pilot.PlayMission();
            ASSERT_TRUE(played) << played.reason;
            EXPECT_EQ(ErrorsOf(pilot.State()), 0) << "after " << mission;
            ASSERT_TRUE(pilot.PlayUntil(OffersContinue, kRevealSeconds)) << "the result shows no way on";
            const int stars = MissionCompleteMenu::Instance() ? MissionCompleteMenu::Instance()->CurrentStars() : -1;
            const Autopilot::Outcome left = pilot.LeaveResult();
            ASSERT_TRUE(left) << left.reason;
            std::cout << fmt::format("{}: {} stars after {:.0f} s of play in {:.1f} s\n", mission, stars,
                                     pilot.Clock() - playedFrom, WallSeconds(wall));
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
        // A mission's reward skills are the player's once it is won.
        for (const auto& [key, campaign] : MissionManagerSO::Instance().Missions)
            for (const Handle<MissionSequence>& mission : campaign.Missions)
                for (const SwingSkillID skill : mission->UnlockSkills)
                    EXPECT_TRUE(SkillManagerSO::Instance().IsSkillUnlocked(skill)) << mission->Name();

        // The game picks free-roam missions at random: each is played the first time it comes; one played before is
        // aborted from the pause menu, so that the next comes sooner.
        std::set<std::string> waiting = FreeRoamMissions();
        const std::size_t draws = waiting.size() * kDrawsPerMission;
        for (std::size_t draw = 0; draw < draws && !waiting.empty(); ++draw) {
            Autopilot::Outcome next = pilot.AwaitMission(kFreeRoamWait);
            ASSERT_TRUE(next) << next.reason;
            const std::string mission = next.reason;
            if (!waiting.contains(mission)) {
                const Autopilot::Outcome aborted = pilot.AbortMission();
                ASSERT_TRUE(aborted) << mission << ": " << aborted.reason;
                continue;
            }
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

/// A marker high in the sky cannot be reached: the autopilot gives up on that step once its budget is spent, names it
/// and where the player stands, and leaves the mission running rather than ending it any other way.
TEST(AutopilotTest, GivesUpOnAStepItCannotFinishAndSaysWhy) {
    constexpr double kBudget = 20;
    Driver driver(DriveOptions{.seed = 2, .framesPerSecond = kFramesPerSecond});
    Autopilot pilot(driver, {.stepBudget = kBudget});
    ASSERT_TRUE(pilot.ReachMainMenu());
    ASSERT_TRUE(pilot.ResumePlay());
    const Handle<MissionSequence> unreachable = Assets().Create<MissionSequence>(Json::Parse(R"({
        "$type": "MissionSequence", "$name": "Test_SkyMarker", "Title": "Sky", "IsFreeRoam": true,
        "_missions": [{ "$type": "GoToLocationMissionStep", "Location": [62, 400, -60], "Radius": 2 }] })"));
    ASSERT_TRUE(unreachable);
    GameManager::Instance()->StartMission(*unreachable);
    ASSERT_TRUE(pilot.AwaitMission(1));
    const Autopilot::Outcome played = pilot.PlayMission();
    EXPECT_FALSE(played);
    EXPECT_THAT(played.reason, testing::HasSubstr("Test_SkyMarker: gave up on GoToLocationMissionStep after 20 s"));
    EXPECT_THAT(played.reason, testing::HasSubstr("player at"));
    EXPECT_EQ(pilot.Look()["mission"]["name"], Json("Test_SkyMarker"));
    EXPECT_EQ(ErrorsOf(pilot.State()), 0);
}

/// Through the campaign in order, each moment is met once and the mission aborted there from the pause menu: the
/// player is given back to play with the HUD, the gameplay camera and the music of free roam, and can move.
TEST(AutopilotTest, AbortingAChaseADialogueACinematicOrACutsceneGivesThePlayerBack) {
    constexpr double kAfterAbort = 1;
    constexpr double kWalk = 1;
    Driver driver(DriveOptions{.seed = 5, .framesPerSecond = kFramesPerSecond});
    Autopilot pilot(driver);
    ASSERT_TRUE(pilot.ReachMainMenu());
    ASSERT_TRUE(pilot.ResumePlay());
    const Json roaming = pilot.Look();
    std::set<std::string_view> met;
    for (const auto& [key, campaign] : MissionManagerSO::Instance().Missions)
        for (int position = 0; position < static_cast<int>(campaign.Missions.size());) {
            const Autopilot::Outcome started = pilot.StartCampaignMission(key, position);
            ASSERT_TRUE(started) << started.reason;
            const auto waiting = [&](const Moment& moment) { return !met.contains(moment.name); };
            const auto momentNow = [&](const Json& state) {
                return std::ranges::find_if(
                    kMoments, [&](const Moment& moment) { return waiting(moment) && moment.isNow(state); });
            };
            const Autopilot::Outcome played = pilot.PlayUntil(
                [&](const Json& state) {
                    return momentNow(state) != kMoments.end() || MenuOf(state) == "MissionCompleteMenu";
                },
                std::numeric_limits<double>::infinity());
            ASSERT_TRUE(played) << started.reason << ": " << played.reason;
            const auto moment = momentNow(pilot.State());
            if (moment == kMoments.end()) {
                ASSERT_TRUE(pilot.LeaveResult());
                ++position;
                continue;
            }
            SCOPED_TRACE(fmt::format("aborted {} during {}", started.reason, moment->name));
            met.insert(moment->name);
            // Only a chase is played with the HUD's controls; a scene puts them away.
            EXPECT_EQ(pilot.State()["hud"], Json(std::string_view(moment->name) == "a chase"));
            const Autopilot::Outcome aborted = pilot.AbortMission();
            ASSERT_TRUE(aborted) << aborted.reason;
            driver.Run(fmt::format("wait {}", kAfterAbort));
            const Json back = pilot.Look();
            EXPECT_EQ(back["hud"], Json(true));
            EXPECT_EQ(back["camera"]["shot"], roaming["camera"]["shot"]);
            EXPECT_EQ(back["music"], roaming["music"]);
            EXPECT_FALSE(IsHeldForAScene(back)) << back["player"].Dump();
            EXPECT_EQ(back["timeScale"], Json(1.0));
            EXPECT_EQ(ErrorsOf(back), 0);
            driver.Run("stick left 0 1");
            driver.Run(fmt::format("wait {}", kWalk));
            driver.Run("stick left 0 0");
            EXPECT_GT(Length(PlayerPositionOf(pilot.Look()) - PlayerPositionOf(back)), 1.0f)
                << "the player does not move";
        }
    for (const Moment& moment : kMoments)
        EXPECT_TRUE(met.contains(moment.name)) << "no mission of the campaigns has " << moment.name;
}

} // namespace
} // namespace varnel
