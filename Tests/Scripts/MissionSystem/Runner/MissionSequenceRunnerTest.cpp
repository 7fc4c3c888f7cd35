/*
 * Drives the mission runner frame by frame through missions written as JSON. The fixture loads
 * them and spawns a camera, a GameManager and a player; tests then start a mission by name,
 * complete goals by setting the player on them, and look at the active steps, the log, the screen
 * fade or the clock. The live runner is reached through MissionSequenceRunner::Instance(), which
 * is empty once a mission has ended and a frame has passed. The last tests cover the wait before
 * free-roam missions start.
 */
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"

#include "Engine/Loop/Time.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/Environment/DayNight/DayNightManager.h"
#include "Scripts/MissionSystem/Cutscenes/CustomCutsceneSequencePlayer.h"
#include "Scripts/MissionSystem/Steps/LocationSteps.h"
#include "Scripts/UI/Overlays/ScreenFade.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;

// Goals far apart, so that each completes only when the player is put on it.
constexpr std::string_view kMissions = R"([
  { "$type": "MissionSequence", "$name": "Block", "IsFreeRoam": true,
    "PossibleExpGains": [{ "Action": "FreeStyle" }, { "Action": "FreeStyle" }, { "Action": "CompleteMission" }],
    "_missions": [
      { "$type": "GoToLocationMissionStep", "name": "First goal", "Location": [0, 0, 100], "Radius": 1 },
      { "$type": "StartParallelMissionStep" },
      { "$type": "GoToLocationMissionStep", "Location": [0, 0, 200], "Radius": 1 },
      { "$type": "GoToLocationMissionStep", "Location": [0, 0, 300], "Radius": 1 },
      { "$type": "EndParallelMissionStep" },
      { "$type": "GoToLocationMissionStep", "Location": [0, 0, 400], "Radius": 1, "NoFade": true },
      { "$type": "GoToLocationMissionStep", "Location": [0, 0, 500], "Radius": 1 } ] },
  { "$type": "MissionSequence", "$name": "BlockLast", "IsFreeRoam": true,
    "_missions": [
      { "$type": "StartParallelMissionStep" },
      { "$type": "GoToLocationMissionStep", "Location": [0, 0, 200], "Radius": 1 },
      { "$type": "EndParallelMissionStep" } ] },
  { "$type": "MissionSequence", "$name": "AtNight", "IsFreeRoam": true, "TimeOfDay": "Night",
    "_missions": [{ "$type": "GoToLocationMissionStep", "Location": [0, 0, 100], "Radius": 1 }] },
  { "$type": "MissionSequence", "$name": "Campaign",
    "_missions": [
      { "$type": "GoToLocationMissionStep", "Location": [0, 0, 100], "Radius": 1 },
      { "$type": "GoToLocationMissionStep", "Location": [0, 0, 200], "Radius": 1 } ] }
])";

class MissionSequenceRunnerTest : public WorldTest {
protected:
    MissionSequenceRunnerTest() {
        // The missions have to be loaded before a test starts one, because Start looks them up by
        // name. The player begins at z = -50, 150 short of the nearest goal and far outside its
        // radius of 1, so no step completes by itself.
        Restart(kMissions);
        Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
        manager = Spawn(R"({"template": "GameManager"})").GetComponent<GameManager>();
        player = Spawn(R"({"tag": "Player", "position": [0, 0, -50]})");
        Step();
    }

    // Takes the runner right after StartMission with no frame in between, so it must exist when
    // that call returns. The reference is good only while the mission lives; afterwards tests ask
    // Instance() again.
    MissionSequenceRunner& Start(std::string_view name) {
        manager->StartMission(*Assets().Load<MissionSequence>(name));
        return *MissionSequenceRunner::Instance();
    }

    /// The goals of the active steps, in start order.
    static std::vector<float> ActiveGoals(const MissionSequenceRunner& runner) {
        // A goal's z identifies its step, since the goals of a mission differ only there. The cast
        // is to a reference, so an active step of another type throws std::bad_cast instead of
        // being passed over.
        std::vector<float> goals;
        for (const MissionStep* step : runner.ActiveMissions())
            goals.push_back(dynamic_cast<const GoToLocationMissionStep&>(*step).Location.z);
        return goals;
    }

    // Runs one frame after the move, in which the runner can notice the arrival.
    void Reach(float z) {
        player->SetPosition({0, 0, z});
        Step();
    }

    /// A cutscene player whose bars take 0.4 s, holding a one-second cutscene.
    Handle<CustomCutsceneSequencePlayer> CutscenePlayer() {
        const Handle<CustomCutsceneSequencePlayer> player =
            Spawn(R"({"components": {"CustomCutsceneSequencePlayer": {"letterboxSeconds": 0.4}}})")
                .GetComponent<CustomCutsceneSequencePlayer>();
        player->cutscenes = {Spawn(R"({"components": {"Timeline": {"groups": [{"clips": [{"length": 1}]}]}}})")
                                 .GetComponent<Timeline>()};
        return player;
    }

    // Counts inactive particle systems too, so an indicator merely hidden instead of removed still
    // shows up. The tests expect one for each active goal and none after the end.
    [[nodiscard]] static int Indicators() {
        return static_cast<int>(Scenes().FindComponents<ParticleSystem>(SceneObject::Search::IncludeInactive).size());
    }

    Handle<GameManager> manager;
    Handle<SceneObject> player;
};

TEST_F(MissionSequenceRunnerTest, StepsRunInOrderAndABlockStartsWithTheStepAfterIt) {
    MissionSequenceRunner& runner = Start("Block");
    EXPECT_THAT(ActiveGoals(runner), ElementsAre(100));

    Reach(100);
    // The runner plays a copy of the step, which keeps the name the content gives it.
    EXPECT_TRUE(log.Contains("mission First goal completed"));
    Step();
    // Goal 100 lacks NoFade, so a transition separates it from the next steps and the active list
    // may be empty meanwhile. Waiting for it to fill avoids relying on the transition's length.
    ASSERT_TRUE(RunUntil([&] { return !runner.ActiveMissions().empty(); }));
    EXPECT_THAT(ActiveGoals(runner), ElementsAre(200, 300, 400));
    EXPECT_EQ(Indicators(), 3);

    // The block and the step after it finish in any order; the runner waits for all three.
    Reach(400);
    Reach(200);
    EXPECT_THAT(ActiveGoals(runner), ElementsAre(300));
    Reach(300);
    // The step after the block has NoFade: the next starts in the same frame.
    EXPECT_THAT(ActiveGoals(runner), ElementsAre(500));

    Reach(500);
    Step();
    EXPECT_FALSE(MissionSequenceRunner::Instance());
    EXPECT_EQ(Indicators(), 0);
}

TEST_F(MissionSequenceRunnerTest, ABlockInLastPlaceIsWaitedFor) {
    const MissionSequenceRunner& runner = Start("BlockLast");
    EXPECT_THAT(ActiveGoals(runner), ElementsAre(200));
    Run(2);
    EXPECT_TRUE(MissionSequenceRunner::Instance());
    Reach(200);
    Step();
    EXPECT_FALSE(MissionSequenceRunner::Instance());
}

// A mission with no fight of its own, given up while the street's enemies are after the player.
TEST_F(MissionSequenceRunnerTest, TheGoalPinHangsOverAGoToGoalAndAMissionGivenUpLeavesNobodyAlerted) {
    const Handle<BoolVariable> detected = Assets().Load<BoolVariable>("IsPlayerDetected");
    Start("AtNight");
    const Handle<SceneObject> pin = Assets().Load<TemplateVariable>("MissionLocationIndicator")->Existing();
    ASSERT_TRUE(pin);
    EXPECT_TRUE(pin->IsActiveInHierarchy());
    EXPECT_EQ(pin->Position(), Vec3(0, 0, 100));
    // No enemy is spawned; the shared variable is set directly. The checks after EndMission come
    // without a Step, so hiding the pin and clearing the flag have to happen inside that call.
    detected->SetValue(true);
    MissionSequenceRunner::Instance()->EndMission(false);
    EXPECT_FALSE(pin->IsActiveInHierarchy());
    EXPECT_FALSE(detected->Value());
}

TEST_F(MissionSequenceRunnerTest, EndingAtAnyMomentLeavesNothingBehind) {
    // Every frame of a campaign mission: the opening fade and ad wait, the first step, the transition, the second.
    for (int endAt = 0; endAt < 120; endAt += 7) {
        Start("Campaign");
        // All rounds share one world, and an earlier one may have left the player at z = 100,
        // where the first goal would complete at once.
        player->SetPosition({0, 0, -50});
        for (int frame = 0; frame < endAt; ++frame) {
            // Only rounds with endAt of 63 or more get here, so the mission is cut 3 to 59 frames
            // after the player is put on the first goal.
            if (frame == 60)
                player->SetPosition({0, 0, 100});
            Step();
        }
        if (const Handle<MissionSequenceRunner> live = MissionSequenceRunner::Instance())
            live->EndMission(false);
        Step();
        EXPECT_FALSE(MissionSequenceRunner::Instance()) << "ended at frame " << endAt;
        EXPECT_EQ(Indicators(), 0) << "ended at frame " << endAt;
        // A delayed callback of the ended mission needs time to fire; two seconds let it show
        // itself if it was not cancelled.
        Run(2);
        EXPECT_FALSE(MissionSequenceRunner::Instance()) << "a stale transition went on after frame " << endAt;
    }
    EXPECT_GT(MissionSequenceRunner::LastMissionTime(), 0);
}

// While a mission runs, a cutscene's bars bring the picture in as they come, and never take it away: not after a
// quicker fade-in, nor going out after the cutscene, when the screen belongs to the step after it.
TEST_F(MissionSequenceRunnerTest, ACutscenesLetterboxFadesThePictureInWhileAMissionRuns) {
    const Handle<CustomCutsceneSequencePlayer> player = CutscenePlayer();
    Start("Block");
    // The mission round has to come first: the runner started above is ended inside it, and the
    // second round then shows the same bars leaving the alpha at 1.
    for (const bool isMissionOn : {true, false}) {
        SCOPED_TRACE(isMissionOn);
        ScreenFade::Instance().SetAlpha(1);
        player->Play();
        // Half of the bars' 0.4 s has passed, so with a mission on the alpha is halfway from 1 to
        // 0, about 0.5. At 0.7 s the bars are fully in and it is 0.
        Run(0.2f);
        EXPECT_NEAR(ScreenFade::Instance().Alpha(), isMissionOn ? 0.5f : 1, 0.1f);
        Run(0.5f);
        EXPECT_EQ(ScreenFade::Instance().Alpha(), isMissionOn ? 0 : 1);
        Run(1.0f);
        EXPECT_EQ(ScreenFade::Instance().Alpha(), isMissionOn ? 0 : 1);
        if (isMissionOn) {
            // The picture is already clear here. Bars that set the alpha from their own progress
            // alone would darken it to about 0.5 again.
            player->Play();
            Run(0.2f);
            EXPECT_EQ(ScreenFade::Instance().Alpha(), 0);
            MissionSequenceRunner::Instance()->EndMission(false);
        }
        Run(1.0f);
    }
}

// The bars report every frame while a step's own fade-in runs; the log says once that they gave way.
TEST_F(MissionSequenceRunnerTest, ALetterboxGivingWayToAFadeSaysSoOnce) {
    const Handle<CustomCutsceneSequencePlayer> player = CutscenePlayer();
    Start("Block");
    Run(1.0f);
    ScreenFade::Instance().SetAlpha(1);
    player->Play();
    // Started right after Play, the 0.3 s fade lies within the 0.4 s in which the bars come in, so
    // they collide on many frames.
    ScreenFade::Instance().FadeOut({}, 0.3f);
    Run(0.5f);
    EXPECT_EQ(log.Count("Fade is running, skipping"), 1);
    MissionSequenceRunner::Instance()->EndMission(false);
    Run(1.0f);
}

TEST_F(MissionSequenceRunnerTest, TheClockShowsTheMissionsTimeOfDayAndThenThePlayersSetting) {
    DayNightManager& clock = *Spawn(R"({"components": {"DayNightManager": {}}})").GetComponent<DayNightManager>();
    // Stored before the mission starts, so Night shows that the mission outranks the setting, and
    // Sunset after the end shows that the setting was kept.
    Prefs().SetString("DayNight_Setting", "Sunset");
    Start("AtNight");
    EXPECT_EQ(clock.CurrentTimeOfDay(), TimeOfDay::Night);
    EXPECT_TRUE(log.Contains("Mission time of day set to: Night"));
    MissionSequenceRunner::Instance()->EndMission(false);
    Step();
    EXPECT_EQ(clock.CurrentTimeOfDay(), TimeOfDay::Sunset);
}

TEST_F(MissionSequenceRunnerTest, EachActionIsAwardedOnceAndStarsFollowThePoints) {
    MissionSequenceRunner& runner = Start("Block");
    StaticVariables::InvokeFreeStylePerformed(AerialFreestyleName::Forward);
    // Block lists FreeStyle twice. The first trick completes the first entry only and this one
    // completes nothing, so the log count stays 1 and the second entry stays open.
    StaticVariables::InvokeFreeStylePerformed(AerialFreestyleName::Backward);
    EXPECT_EQ(log.Count("Exp gain performed: FreeStyle"), 1);
    const std::span<const ExpGain> objectives = runner.PossibleExpGains();
    EXPECT_TRUE(objectives[0].IsCompleted());
    EXPECT_FALSE(objectives[1].IsCompleted());
    // One completed entry of three gives 30 of 90 points, and each third of the total is worth a
    // star: 29 points give 0, 30 give 1, 60 give 2. Points beyond the total, such as 500, stop at
    // 3 stars.
    EXPECT_EQ(runner.CalculateTotalPerformedExp(), 30);
    EXPECT_EQ(runner.CalculateTotalPossibleExp(), 90);

    const std::vector<std::pair<int, int>> starsByPoints{{0, 0},  {29, 0}, {30, 1}, {59, 1},
                                                         {60, 2}, {89, 2}, {90, 3}, {500, 3}};
    for (const auto& [points, stars] : starsByPoints)
        EXPECT_EQ(runner.CalculateStars(points), stars) << points << " points";

    runner.EndMission(false);
    Step();
    // With the mission over, the event must no longer reach its runner, so the count stays at 1.
    StaticVariables::InvokeFreeStylePerformed(AerialFreestyleName::Forward);
    EXPECT_EQ(log.Count("Exp gain performed: FreeStyle"), 1);
}

TEST_F(MissionSequenceRunnerTest, AFreeRoamSuccessShowsItsResultAndSavesNothing) {
    Start("BlockLast");
    Reach(200);
    Step();
    EXPECT_FALSE(MissionSequenceRunner::Instance());
    // BlockLast lists no PossibleExpGains, so the possible total is 0, and the stars must still
    // come out as 0.
    EXPECT_TRUE(log.Contains("Mission completed! Total Exp: 0/0, Stars: 0"));
    EXPECT_FALSE(log.Contains("Could not find mission ID"));
}

TEST_F(MissionSequenceRunnerTest, FreeRoamStartsTenSecondsAfterTheLastMissionAndNotWithAnEmptyList) {
    Spawn(R"({"components": {"FreeRoamMissionManager": {"_freeRoamMissionConfigs": [{"missionSequence": "Block"}]}}})");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(MissionSequenceRunner::Instance()); }, 12));
    EXPECT_GT(Time::Now(), 10);
    const float started = Time::Now();
    MissionSequenceRunner::Instance()->EndMission(false);
    Step();
    const float ended = MissionSequenceRunner::LastMissionTime();
    EXPECT_GE(ended, started);
    // This wait is measured from the end just recorded, so a mission given up restarts the ten
    // seconds just as a completed one would.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(MissionSequenceRunner::Instance()); }, 12));
    EXPECT_GT(Time::Now() - ended, 10);
}

TEST_F(MissionSequenceRunnerTest, AnEmptyFreeRoamListStartsNothing) {
    Spawn(R"({"components": {"FreeRoamMissionManager": {}}})");
    // Fifteen seconds is past the 12 within which the test above expects a filled list to start a
    // mission.
    Run(15);
    EXPECT_FALSE(MissionSequenceRunner::Instance());
}

} // namespace
} // namespace varnel
