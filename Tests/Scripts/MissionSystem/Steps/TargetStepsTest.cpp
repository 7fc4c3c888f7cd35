/*
 * Plays chase and interact steps as part of whole missions, started through the game manager and
 * advanced by the mission runner. The fixture registers one target as "runner", the ID that the
 * missions name, and puts it 10 m ahead of the player. Tests fetch the running step through Start,
 * move the player or the target, and wait for the runner to disappear as the sign that the mission
 * has ended. Outcomes are told apart by the log, because winning, losing and a missing target all
 * end the mission.
 */
#include "Scripts/MissionSystem/Steps/TargetSteps.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/MissionSystem/Entities/EntityManager.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// Each sequence holds a single step, so the front of the active list is the step under test.
// Escape sets its limit of 15 m close to the starting distance of 10 m, so a target fleeing at
// speed 8 passes it well within the 5 seconds that the test allows.
constexpr std::string_view kMissions = R"([
  { "$type": "MissionSequence", "$name": "Catch", "IsFreeRoam": true,
    "_missions": [{ "$type": "ChaseMissionStep", "TargetEntityID": "runner", "Waypoints": [[0, 0, 20], [0, 0, 30]] }] },
  { "$type": "MissionSequence", "$name": "Escape", "IsFreeRoam": true,
    "_missions": [{ "$type": "ChaseMissionStep", "TargetEntityID": "runner", "MaxChaseDistance": 15,
                    "Waypoints": [[0, 0, 40]], "MovementSpeed": 8 }] },
  { "$type": "MissionSequence", "$name": "Vanish", "IsFreeRoam": true,
    "_missions": [{ "$type": "ChaseMissionStep", "TargetEntityID": "runner", "FailIfTargetDestroyed": false }] },
  { "$type": "MissionSequence", "$name": "Meet", "IsFreeRoam": true,
    "_missions": [{ "$type": "InteractMissionStep", "TargetID": "runner" }] }
])";

class TargetStepsTest : public WorldTest {
protected:
    TargetStepsTest() {
        Restart(kMissions);
        Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
        manager = Spawn(R"({"template": "GameManager"})").GetComponent<GameManager>();
        player = Spawn(R"({"tag": "Player"})");
        target = Spawn(R"({"position": [0, 0, 10], "components": {"CinematicsCharacter": {}}})");
        // This must come before a mission starts, because the steps look their target up by ID.
        EXPECT_TRUE(EntityManager::Instance().AddNPC("runner", target->GetComponent<CinematicsCharacter>()));
        Step();
    }

    // Starting a mission does not make its step available at once, so this runs the world until
    // the step is active. The reference is good only while the mission lasts.
    template <class Step>
    Step& Start(std::string_view name) {
        manager->StartMission(*Assets().Load<MissionSequence>(name));
        EXPECT_TRUE(RunUntil([] { return Active<Step>() != nullptr; }, 5)) << name;
        return *Active<Step>();
    }

    // Gives null when there is no runner, no active mission, or a front step of another type, so
    // it can be polled while a mission is still starting.
    template <class Step>
    [[nodiscard]] static Step* Active() {
        const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance();
        if (!runner || runner->ActiveMissions().empty())
            return nullptr;
        return dynamic_cast<Step*>(runner->ActiveMissions().front());
    }

    // The runner itself must be gone; an empty list of active missions is not enough.
    [[nodiscard]] static bool MissionOver() { return !MissionSequenceRunner::Instance(); }

    Handle<GameManager> manager;
    Handle<SceneObject> player;
    Handle<SceneObject> target;
};

TEST_F(TargetStepsTest, AChaseIsWonByComingWithinReach) {
    auto& chase = Start<ChaseMissionStep>("Catch");
    EXPECT_EQ(chase.StepInfo(), "Chase runner");
    const Handle<SceneObject> marker = chase.Marker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->Name(), "ChaseTarget");
    Run(1);
    EXPECT_GT(target->Position().z, 12); // It flees along its route.
    EXPECT_FALSE(chase.IsStepComplete());

    // The target is still moving, so the player is put 2.5 m behind its present position rather
    // than at a fixed place.
    player->SetPosition(target->Position() - Vec3(0, 0, 2.5f));
    ASSERT_TRUE(RunUntil(MissionOver, 5));
    EXPECT_TRUE(log.Contains("Successfully caught up to target 'runner'"));
    EXPECT_FALSE(marker);
}

// The step goes with its mission once it completes, so only handles are read after that.
TEST_F(TargetStepsTest, AChaseEndsWhenTheTargetGetsAway) {
    auto& chase = Start<ChaseMissionStep>("Escape");
    const Handle<SceneObject> marker = chase.Marker();
    ASSERT_TRUE(marker);
    // The player stays put here, and the log is polled through the fixture because the step may be
    // gone by the time the message is read.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("is too far away"); }, 5));
    EXPECT_TRUE(RunUntil(MissionOver, 5));
    EXPECT_FALSE(marker);
}

// A target that disappears ends even a chase told neither to fail nor to complete on it.
TEST_F(TargetStepsTest, AChaseWhoseTargetIsGoneCompletes) {
    Start<ChaseMissionStep>("Vanish");
    target->Destroy();
    ASSERT_TRUE(RunUntil(MissionOver, 5));
    EXPECT_TRUE(log.Contains("nothing else can end the chase"));
}

TEST_F(TargetStepsTest, AbortingAChaseTakesItsMarkerAway) {
    auto& chase = Start<ChaseMissionStep>("Catch");
    const Handle<SceneObject> marker = chase.Marker();
    ASSERT_TRUE(marker);
    // Ends the mission from outside, with the chase neither won nor lost, so the marker's removal
    // cannot depend on the step completing.
    MissionSequenceRunner::Instance()->EndMission(false);
    Step(2);
    EXPECT_FALSE(marker);
    EXPECT_TRUE(MissionOver());
}

TEST_F(TargetStepsTest, InteractingCompletesAtTheRadiusAndWithoutATarget) {
    auto& meet = Start<InteractMissionStep>("Meet");
    EXPECT_EQ(meet.StepInfo(), "Interact with runner");
    ASSERT_TRUE(meet.Marker());
    // The target stands at z = 10: from 6.9 the distance is 3.1 and the step stays open, from 7 it
    // is 3 and the step completes. The radius itself counts as in range.
    player->SetPosition({0, 0, 6.9f});
    Step(3);
    EXPECT_FALSE(meet.IsStepComplete());
    player->SetPosition({0, 0, 7});
    ASSERT_TRUE(RunUntil(MissionOver, 5));
    EXPECT_TRUE(log.Contains("Player is within range of NPC: runner"));

    // The mission's end took the target with it: the next meeting has nobody to meet, and does not hold the mission.
    Step(2);
    EXPECT_FALSE(target);
    manager->StartMission(*Assets().Load<MissionSequence>("Meet"));
    EXPECT_TRUE(RunUntil(MissionOver, 5));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Target with ID 'runner' not found")));
}

} // namespace
} // namespace varnel
