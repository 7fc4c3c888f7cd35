/*
 * Checks how a cinematics step carries a scene from start to end, mostly by driving one step by
 * hand: StartStep places the entities under a root, and repeated UpdateStep calls wait for the
 * player's state, play the groups between the markers and fade out. The fixture loads small scenes
 * written as records and spawns ground, a player with its state graph and the dialogue camera. One
 * test sends two scenes through the GameManager and the mission runner instead, and the last two
 * tests start single cinematics with no step round them. Where a step is driven by hand, the
 * condition given to RunUntil has to call UpdateStep itself.
 */
#include "Scripts/MissionSystem/Steps/CinematicsMissionStep.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Graphs/State.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/MissionSystem/Cinematics/MoveCinematics.h"
#include "Scripts/MissionSystem/Cinematics/SimpleCinematics.h"
#include "Scripts/MissionSystem/Entities/EntitySpawnUtility.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Scripts/Player/Animation/GenericAnimationContainerSO.h"
#include "Scripts/UI/Dialogue/DialogueMenu.h"
#include "Scripts/UI/Overlays/ScreenFade.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// A scene at a turned root: the player and Sal, who walks two metres; then the camera swings round Sal.
constexpr std::string_view kScenes = R"([
  { "$type": "CinematicsContainerSO", "$name": "Cinematics",
    "CinematicsData": { "cin_2": "Stroll", "cin_4": "LookUp", "cin_5": "TalkThenLook", "cin_6": "TalkLast" } },
  { "$type": "DialogueDataSO", "$name": "SalTalk",
    "DialogueData": { "NPCIDs": ["Sal"], "Dialogues": [{ "NPCID": "Sal", "Text": "Look up there." }] } },
  { "$type": "CinematicsDataSO", "$name": "TalkThenLook",
    "EntitiesToUse": [{ "ID": "Sal", "Type": "civilian1", "Position": [0, 0, 3], "Rotation": 180 }],
    "Cinematics": [
      { "$type": "DialogueCinematic", "DialogueData": "SalTalk" },
      { "$type": "WaitForAllCinematicsFinished" },
      { "$type": "CameraCinematic", "P0": [0, 2, -4], "P1": [0, 4, -4], "Speed": 1, "Rotation": [-20, 0, 0] } ] },
  { "$type": "CinematicsDataSO", "$name": "TalkLast",
    "EntitiesToUse": [{ "ID": "Sal", "Type": "civilian1", "Position": [0, 0, 3], "Rotation": 180 }],
    "Cinematics": [
      { "$type": "DialogueCinematic", "DialogueData": "SalTalk" },
      { "$type": "WaitForAllCinematicsFinished" } ] },
  { "$type": "CinematicsDataSO", "$name": "LookUp",
    "EntitiesToUse": [{ "ID": "player", "Position": [0, 0, 0], "Rotation": 0 }],
    "Cinematics": [
      { "$type": "CameraCinematic", "P0": [0, 2, -4], "P1": [0, 2, -4], "Speed": 0, "Rotation": [-20, 0, 0] },
      { "$type": "WaitCinematic", "WaitTime": 1 } ] },
  { "$type": "MissionSequence", "$name": "TwoLooks", "IsFreeRoam": true,
    "_missions": [
      { "$type": "CinematicsMissionStep", "CinematicsID": "cin_4", "NoFade": true },
      { "$type": "CinematicsMissionStep", "CinematicsID": "cin_4" },
      { "$type": "GoToLocationMissionStep", "Location": [0, 0, 300], "Radius": 1 } ] },
  { "$type": "CinematicsDataSO", "$name": "Stroll",
    "EntitiesToUse": [
      { "ID": "player", "Position": [0, 0, -2], "Rotation": 0 },
      { "ID": "Sal", "Type": "civilian1", "Position": [0, 0, 0], "Rotation": 0 } ],
    "Cinematics": [
      { "$type": "WaitForAllCinematicsFinished" },
      { "$type": "MoveCinematic", "NPCID": "Sal", "P0": [0, 0, 0], "P1": [0, 0, 2], "Speed": 2 },
      { "$type": "WaitForAllCinematicsFinished" },
      { "$type": "WaitForAllCinematicsFinished" },
      { "$type": "RotateAroundCameraCinematic", "NPCID": "Sal", "EndAngle": [90, 0], "RotationSpeed": 90, "StartOffset": 4, "EndOffset": 4 } ] }
])";

// Holds a step that belongs to no mission, so a test decides when it starts and when it is
// updated.
class CinematicsMissionStepTest : public WorldTest {
protected:
    CinematicsMissionStepTest() {
        // The records come first, since the step finds its scene through the ids in the container
        // among them.
        Restart(kScenes);
        // A box one metre high with its middle at -0.5 has its top at height 0, where the player
        // stands; without ground the player's graph would not reach its grounded state.
        Spawn(R"({"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
        // The player starts at (10, 0, 10), well away from the spot the scene gives it, so that
        // being placed there shows as a change.
        player = Spawn(R"({"tag": "Player", "name": "Player", "layer": "Player", "position": [10, 0, 10],
            "components": {"Rigidbody": {"constraints": {"rotation": true}},
            "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
            "GroundDetection": {"_layerMask": "GroundLayers", "_boolVariable": "PlayerGrounded"},
            "GraphOwner": {"graph": "PlayerGraph", "checksEveryStep": true},
            "FSMHandler": {"_graphOwner": ".", "_currentStateName": "CurrentPlayerState"}}})");
        camera = Spawn(R"({"template": "DialogueCamera"})");
        // Half a second lets the player settle on the ground and the graph enter GroundedFSM,
        // which the first test asserts before it starts.
        Run(0.5f);
        // The turned and shifted root is the default for the tests here: a scene that used its
        // local positions as world positions would put everybody in the wrong place.
        step.CinematicsID = CinematicsID::cin_2;
        step.Location = {5, 0, 5};
        step.Rotation = {0, 90, 0};
    }

    // Reads the state the graph is in now; the graph has to be running, as the current state is
    // used without a check.
    [[nodiscard]] std::string PlayerState() const { return player->GetComponent<GraphOwner>()->CurrentState()->Name(); }

    CinematicsMissionStep step;
    Handle<SceneObject> player;
    Handle<SceneObject> camera;
};

TEST_F(CinematicsMissionStepTest, WaitsForThePlayersCinematicsStatePlaysTheGroupsAndHandsThePlayerBack) {
    ASSERT_EQ(PlayerState(), "GroundedFSM");
    // Starting places the entities at once but plays nothing yet: the groups are held back until
    // the player's graph has reached its cinematics state, which takes some frames.
    step.StartStep();
    EXPECT_TRUE(step.IsWaitingForPlayer());
    EXPECT_TRUE(step.ActiveCinematics().empty());
    // The player stands under the root turned a quarter round: local (0, 0, -2) is two metres to the west.
    EXPECT_THAT(player->Position(), IsNear(Vec3(3, 0, 5)));

    // Nobody else updates this step, so the condition does it once a frame before it looks at the
    // result.
    ASSERT_TRUE(RunUntil(
        [&] {
            step.UpdateStep();
            return !step.IsWaitingForPlayer();
        },
        1));
    EXPECT_EQ(PlayerState(), "Cinematics State");
    EXPECT_TRUE(player->GetComponent<Rigidbody>()->IsKinematic());
    // The leading marker is passed over: the move is running at once, the orbit waits behind two markers.
    ASSERT_EQ(step.ActiveCinematics().size(), 1u);
    EXPECT_TRUE(dynamic_cast<MoveCinematic*>(step.ActiveCinematics().front()));

    // The handle is taken while the scene runs and used again after it, when Sal's place is
    // compared once more.
    const Handle<SceneObject> sal = EntityManager::Instance().GetNPC("Sal")->Owner();
    ASSERT_TRUE(RunUntil(
        [&] {
            step.UpdateStep();
            // The list can be empty between two groups, so it is tested before its front is read.
            return !step.ActiveCinematics().empty() &&
                   dynamic_cast<RotateAroundCameraCinematic*>(step.ActiveCinematics().front());
        },
        3));
    // Sal walks to local (0, 0, 2); a quarter turn makes that (2, 0, 0), and the root at (5, 0, 5)
    // brings it to (7, 0, 5).
    EXPECT_THAT(sal->Position(), IsNear(Vec3(7, 0, 5), 0.1f));
    // The camera hangs under the scene's root, which is named after the scene's id, so that its
    // moves are local to the scene as well.
    EXPECT_EQ(camera->Parent()->Name(), "Cinematics_cin_2");

    // The orbit covers 90 degrees at 90 a second, so about one second, and the limit of three
    // leaves room for the closing fade.
    ASSERT_TRUE(RunUntil(
        [&] {
            step.UpdateStep();
            return step.IsStepComplete();
        },
        3));
    // The step is complete before the player's graph has followed; a few more frames let it leave
    // the cinematics state.
    Run(0.2f);
    EXPECT_EQ(PlayerState(), "GroundedFSM");
    EXPECT_FALSE(player->GetComponent<Rigidbody>()->IsKinematic());
    // What the scene lent the player, the character component and the entry under "player", has to
    // go again, or the next scene would find leftovers.
    EXPECT_FALSE(player->GetComponent<CinematicsCharacter>());
    EXPECT_FALSE(EntityManager::Instance().HasEntity("player"));
    // Everyone stays where the scene left them, out from under the root, which is gone.
    EXPECT_FALSE(player->Parent());
    EXPECT_FALSE(sal->Parent());
    EXPECT_THAT(sal->Position(), IsNear(Vec3(7, 0, 5), 0.1f));
    EXPECT_FALSE(camera->Parent());
    EXPECT_FALSE(camera->IsActiveSelf());
    // Counts the report instead of looking for it, so a step that completed twice would fail here.
    EXPECT_EQ(log.Count("mission CinematicsMissionStep completed"), 1);
}

// A dialogue leaves the camera aimed at its last speaker; a camera move after it looks where it was told to instead.
TEST_F(CinematicsMissionStepTest, ACameraMoveLooksAlongItsOwnRotationAfterADialogue) {
    // This test looks at the picture itself: the main camera with its brain shows what the virtual
    // camera was told.
    const Handle<SceneObject> seen = Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}, "CameraBrain": {}}})");
    const Handle<SceneObject> speaker = Spawn(R"({"position": [0, 0, 20]})");
    // Sets the target by hand, as a finished dialogue would leave it, without playing one.
    camera->GetComponent<VirtualCamera>()->lookAt = speaker;
    step.CinematicsID = CinematicsID::cin_4;
    step.StartStep();
    // The camera move has speed 0 and is over at once, so the wait of one second behind it gives
    // time to look at the picture while the scene is still on.
    ASSERT_TRUE(RunUntil(
        [&] {
            step.UpdateStep();
            return !step.ActiveCinematics().empty() && dynamic_cast<WaitCinematic*>(step.ActiveCinematics().front());
        },
        2));
    Step(2);
    // Under the root turned a quarter round, and tipped up by 20 degrees.
    const Vec3 expected = AngleAxis(90, kUp) * Euler(Vec3(-20, 0, 0)) * kForward;
    EXPECT_THAT(seen->Forward(), IsNear(expected, 0.01f));
}

// A remap puts another character in Sal's place for this step alone; the moves meant for Sal act on him.
TEST_F(CinematicsMissionStepTest, ARemapPlacesItsEntityAndRedirectsTheCinematicsLeavingTheSceneAsAuthored) {
    // The remaps go in before StartStep, because the entities are placed there.
    step.UseRemapper = true;
    step.EntityDataRemaps.push_back(
        {.OriginalEntityID = "Sal", .NewEntityData = EntityToSpawn{.ID = "Mo", .Type = "civilian2"}});
    // A cinematic that names its entity through its record, not its NPCID.
    auto byRecord = std::make_unique<WaitCinematic>();
    byRecord->EntityData = EntityToSpawn{.ID = "Sal"};
    step.PostCinematics.push_back(std::move(byRecord));
    // The remapped list names Mo while the step's own entry still names Sal: a remap must not
    // write into what it was made from.
    EXPECT_EQ(step.GetRemappedPostCinematics().front()->EntityID(), "Mo");
    EXPECT_EQ(step.PostCinematics.front()->EntityID(), "Sal");
    step.StartStep();
    EXPECT_TRUE(EntityManager::Instance().HasEntity("Mo"));
    EXPECT_FALSE(EntityManager::Instance().HasEntity("Sal"));
    // Gathers whom the scene's cinematics act on. The markers name nobody and are left out, which
    // leaves the walk and the orbit, both meant for Sal.
    std::vector<std::string> acted;
    for (const std::unique_ptr<Cinematic>& cinematic : step.GetRemappedCinematics())
        if (!cinematic->NPCID.empty())
            acted.push_back(cinematic->EntityID());
    EXPECT_THAT(acted, testing::ElementsAre("Mo", "Mo"));

    // The scene is a loaded record that other steps can use too, so a remap that changed it would
    // put Mo into their scenes as well.
    const Handle<CinematicsDataSO> authored = Assets().Load<CinematicsDataSO>("Stroll");
    EXPECT_EQ(authored->EntitiesToUse[1].ID, "Sal");
    EXPECT_EQ(authored->Cinematics[1]->NPCID, "Sal");
    EXPECT_THAT(authored->GetAllNPCIds(), testing::ElementsAre("player", "Sal"));
}

// In a mission the dialogue camera is on for each scene, also for one straight after another, and off after them.
TEST_F(CinematicsMissionStepTest, TheDialogueCameraShowsEachSceneOfAMissionAndGoesOffAfterThem) {
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}, "CameraBrain": {}}})");
    const Handle<GameManager> manager = Spawn(R"({"template": "GameManager"})").GetComponent<GameManager>();
    Step();
    manager->StartMission(*Assets().Load<MissionSequence>("TwoLooks"));
    // Gives -1 while no step is active, which matches none of the indices waited for below, so the
    // gaps between steps do not count as a step.
    const auto stepNow = [] {
        const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance();
        return runner && !runner->ActiveMissions().empty() ? runner->CurrentMissionIndex() : -1;
    };
    // True once the scene has got past waiting for the player and has something running; the
    // camera is judged from then on. A step of another kind fails the cast and counts as not
    // playing.
    const auto playing = [] {
        const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance();
        const auto* scene = runner && !runner->ActiveMissions().empty()
                                ? dynamic_cast<const CinematicsMissionStep*>(runner->ActiveMissions().front())
                                : nullptr;
        return scene && !scene->IsWaitingForPlayer() && !scene->ActiveCinematics().empty();
    };
    // The first scene has NoFade set and the second has not, so the handover is seen from a scene
    // without a fade to one with it.
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(RunUntil([&] { return stepNow() == index && playing(); }, 5));
        EXPECT_TRUE(camera->IsActiveSelf());
    }
    // The third step asks for a place 300 metres off, which keeps the mission going so that the
    // camera can be checked between the scenes and the mission's end.
    ASSERT_TRUE(RunUntil([&] { return stepNow() == 2; }, 5));
    EXPECT_FALSE(camera->IsActiveSelf());
    EXPECT_FALSE(camera->Parent());
    MissionSequenceRunner::Instance()->EndMission(false);
    Step();
}

// The dialogue screen closes while the scene goes on: the camera the scene was given stays on for the rest of it.
TEST_F(CinematicsMissionStepTest, ACameraMoveAfterADialogueIsSeenThroughTheDialogueCamera) {
    // The camera is already on when the scene starts, so the check below is whether the closing
    // dialogue screen turns it off.
    camera->SetActive(true);
    step.CinematicsID = CinematicsID::cin_5;
    step.StartStep();
    Step();
    ASSERT_TRUE(DialogueMenu::Instance());
    // The talk has a single line, so one press ends it.
    DialogueMenu::Instance()->ContinueDialogue();
    ASSERT_TRUE(RunUntil(
        [&] {
            step.UpdateStep();
            return !step.ActiveCinematics().empty() && dynamic_cast<CameraCinematic*>(step.ActiveCinematics().front());
        },
        3));
    // The move climbs two metres at speed 1, which takes about two seconds, so one second in it is
    // still under way, and the dialogue screen has had time to close.
    Run(1);
    EXPECT_TRUE(camera->IsActiveSelf());
    EXPECT_EQ(camera->Parent()->Name(), "Cinematics_cin_5");
}

// The dialogue screen ends on black. The picture comes back for a move that follows; a scene that ends with the
// dialogue stays black until its closing fade is done.
TEST_F(CinematicsMissionStepTest, TheScreenLiftsAfterADialogueOnlyWhenTheSceneGoesOn) {
    // cin_5 has a camera move after the dialogue, while cin_6 has nothing but the marker that
    // waits for the dialogue.
    for (const auto& [scene, goesOn] : {std::pair{CinematicsID::cin_5, true}, std::pair{CinematicsID::cin_6, false}}) {
        SCOPED_TRACE(EnumName(scene));
        // A step of its own for each scene, so nothing of the first carries over in the step's
        // fields.
        CinematicsMissionStep played;
        played.CinematicsID = scene;
        played.StartStep();
        Step();
        ASSERT_TRUE(DialogueMenu::Instance());
        DialogueMenu::Instance()->ContinueDialogue();
        // Waits without updating the step: the black measured from here on was brought by the
        // dialogue screen, not by the scene's closing fade.
        ASSERT_TRUE(RunUntil([] { return ScreenFade::Instance().Alpha() >= 1; }, 2));
        float lowest = 1;
        ASSERT_TRUE(RunUntil(
            [&] {
                played.UpdateStep();
                // Sampled each frame, because a short flash of the picture would not show in a
                // look at the end alone.
                lowest = std::min(lowest, ScreenFade::Instance().Alpha());
                return goesOn ? lowest <= 0 : played.IsStepComplete();
            },
            3));
        // For cin_5 the loop ends once the screen is clear, so the lowest value is 0; for cin_6 it
        // has to stay at 1 up to completion.
        EXPECT_EQ(lowest, goesOn ? 0 : 1);
        // The camera move of cin_5 is still running here and has to be stopped before the next
        // scene starts.
        played.CancelStep();
        Run(0.5f);
    }
}

TEST_F(CinematicsMissionStepTest, AMissingSceneIsLoggedAndEndsThroughTheClosingFade) {
    // The container in the test's records has no entry for this id.
    step.CinematicsID = CinematicsID::gang_attack;
    EXPECT_FALSE(step.StartStep());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("No cinematics data found for gang_attack")));
    // A false return does not mean the step is over: it still has to be updated until the fade has
    // run and it reports completion.
    ASSERT_TRUE(RunUntil(
        [&] {
            step.UpdateStep();
            return step.IsStepComplete();
        },
        1));
    EXPECT_EQ(PlayerState(), "GroundedFSM");
}

// A speed of 0 jumps to the goal at once, and the scale grows at its speed along the straight line.
TEST_F(CinematicsMissionStepTest, MovesAndScalesSnapAtNoSpeedAndGrowAtTheirOwn) {
    const Handle<CinematicsCharacter> sal = EntitySpawnUtility::SpawnNPC({.Type = "civilian1", .ID = "Sal"});
    auto jump = std::make_unique<MoveCinematic>();
    jump->P1 = {0, 0, 5};
    jump->Speed = 0;
    auto orbit = std::make_unique<RotateAroundCameraCinematic>();
    orbit->EndAngle = {90, 0};
    // Equal offsets keep the camera four metres from Sal throughout, so at 90 degrees it ends at x
    // = 4 beside him.
    orbit->StartOffset = orbit->EndOffset = 4;
    orbit->RotationSpeed = 0;
    auto scale = std::make_unique<SetScaleCinematic>();
    // Turned off so that the jump comes from the speed of 0 and not from the flag for an instant
    // change.
    scale->InstantScale = false;
    scale->TargetScale = {2, 2, 2};
    scale->ScaleSpeed = 0;
    // The order matters: the orbit's goal is reckoned from the place to which the first case moves
    // Sal.
    const std::pair<std::unique_ptr<Cinematic>, std::function<void()>> cases[] = {
        {std::move(jump), [&] { EXPECT_THAT(sal->Owner().LocalPosition(), IsNear(Vec3(0, 0, 5))); }},
        // Round Sal where the jump put him.
        {std::move(orbit), [&] { EXPECT_THAT(camera->Position(), IsNear(Vec3(4, 0, 5), 0.01f)); }},
        {std::move(scale), [&] { EXPECT_THAT(sal->Owner().LocalScale(), IsNear(Vec3(2, 2, 2))); }},
    };
    for (const auto& [cinematic, atGoal] : cases) {
        SCOPED_TRACE(cinematic->ClassName());
        cinematic->NPCID = "Sal";
        cinematic->StartStep();
        Step();
        // One update has to be enough to finish; a speed of 0 used as a divisor or a step width
        // would miss the goal or leave the cinematic running.
        cinematic->UpdateStep();
        EXPECT_TRUE(cinematic->IsStepComplete());
        atGoal();
    }
    // The last case left Sal at scale 2; growth is timed from 1, and from 2 it would take half as
    // long.
    sal->Owner().SetLocalScale({1, 1, 1});

    SetScaleCinematic grow;
    grow.NPCID = "Sal";
    grow.InstantScale = false;
    grow.TargetScale = {3, 3, 3};
    grow.StartStep();
    float seconds = 0;
    // The bound of five seconds ends the loop if the scale does not arrive, and the check of the
    // time then fails.
    while (!grow.IsStepComplete() && seconds < 5) {
        Step();
        grow.UpdateStep();
        seconds += 1.0f / static_cast<float>(framesPerSecond);
    }
    // From (1, 1, 1) to (3, 3, 3) the straight line is the root of 3 times 2 squared, about 3.46,
    // so one unit a second takes 3.46 seconds. Growing each axis by itself at that speed would
    // take 2.
    EXPECT_NEAR(seconds, 3.46f, 0.1f);
    EXPECT_THAT(sal->Owner().LocalScale(), IsNear(Vec3(3, 3, 3)));
}

// Another animation that takes the character over ends the cinematic as finished; it would wait for ever otherwise.
TEST_F(CinematicsMissionStepTest, AnAnimationCutShortByAnotherCountsAsFinished) {
    const Handle<CinematicsCharacter> sal = EntitySpawnUtility::SpawnNPC({.Type = "civilian1", .ID = "Sal"});
    PlayAnimationCinematic walk;
    walk.NPCID = "Sal";
    walk.AnimationID = "Walking";
    walk.StartStep();
    Step();
    walk.UpdateStep();
    // Shows that the walk was still going, so that its end below can only come from the animation
    // that replaces it.
    ASSERT_FALSE(walk.IsStepComplete());
    // Played on the character directly, so the cinematic is not told and has to notice it in its
    // next update.
    sal->PlayAnimation(*GenericAnimationContainerSO::Instance().Animations.Find(GenericAnimationName::Scared));
    Step();
    walk.UpdateStep();
    EXPECT_TRUE(walk.IsStepComplete());
}

} // namespace
} // namespace varnel
