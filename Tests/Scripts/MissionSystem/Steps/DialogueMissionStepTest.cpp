/*
 * Follows dialogue steps from the first line to the black at the end: who is named, how the camera
 * frames the speaker, how aliases come and go, and what happens when there is nothing to show.
 * Most tests build a step with Talk, start it and press on through the dialogue menu, which is
 * reached through its shared instance one frame later. Unlike a cinematics step driven by hand,
 * these steps are not updated by the tests; advancing the world is enough for them to complete.
 * The last test quits a dialogue in a real mission.
 */
#include "Scripts/MissionSystem/Steps/DialogueMissionStep.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/MissionSystem/Entities/EntitySpawnUtility.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Scripts/UI/Dialogue/DialogueMenu.h"
#include "Scripts/UI/Menus/GameplayMenu.h"
#include "Scripts/UI/Overlays/ScreenFade.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// A mission that is nothing but a talk, to be quit halfway.
constexpr std::string_view kMissions = R"([
  { "$type": "MissionSequence", "$name": "Chat", "IsFreeRoam": true,
    "_missions": [{ "$type": "DialogueMissionStep", "DataSource": "OwnData", "OwnDialogueData": {
      "NPCIDs": ["player"], "Dialogues": [{ "NPCID": "player", "Text": "One." }, { "NPCID": "player", "Text": "Two." }] } }] }
])";

class DialogueMissionStepTest : public WorldTest {
protected:
    DialogueMissionStepTest() {
        Restart(kMissions);
        Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}, "CameraBrain": {}}})");
        player = Spawn(R"({"tag": "Player", "name": "Player"})");
        camera = Spawn(R"({"template": "DialogueCamera"})");
        Step();
        // Sal stands four metres in front of the player and is turned by 180 degrees, so the two
        // face each other.
        sal = EntitySpawnUtility::SpawnNPC({.Type = "civilian1", .ID = "Sal", .Position = {0, 0, 4}, .Rotation = 180});
    }

    // Builds a step that carries its dialogue itself, so no record is needed. Speakers and lines
    // are given apart, which lets a test use a speaker who is not listed.
    static std::unique_ptr<DialogueMissionStep> Talk(std::vector<std::string> speakers, std::vector<Dialogue> lines) {
        auto step = std::make_unique<DialogueMissionStep>();
        step->DataSource = DialogueDataSource::OwnData;
        step->OwnDialogueData = {std::move(speakers), std::move(lines)};
        return step;
    }

    [[nodiscard]] static std::string DialogueLabel();

    Handle<SceneObject> player;
    Handle<SceneObject> camera;
    Handle<CinematicsCharacter> sal;
    // Keeps the step alive until the test is over, while the tests work through a reference to it.
    std::unique_ptr<DialogueMissionStep> talk;
};

// Gives an empty text when there is no menu or no label at that path, so a comparison fails with a
// readable message instead of a null access.
std::string DialogueMissionStepTest::DialogueLabel() {
    const Handle<DialogueMenu> menu = DialogueMenu::Instance();
    const Handle<SceneObject> name = menu ? menu->Owner().Find("Strip/Speaker/Name") : nullptr;
    return name ? name->GetComponent<TextLabel>()->Text() : "";
}

TEST_F(DialogueMissionStepTest, GoesLineByLineFramingEachSpeakerOnceListedAndEndsOnBlack) {
    DialogueMissionStep& step =
        *(talk = Talk({"Sal", "player", "Sal"}, {{"Sal", "Morning."}, {"player", "Hi."}, {"Sal", "Bye."}}));
    step.StartStep();
    Step();
    const Handle<DialogueMenu> menu = DialogueMenu::Instance();
    ASSERT_TRUE(menu);
    // Sal is listed twice and must be taken once: three entries, two characters.
    EXPECT_EQ(menu->Characters.size(), 2u);
    EXPECT_EQ(DialogueLabel(), "Sal");
    EXPECT_TRUE(camera->IsActiveSelf());
    // In front of Sal, who faces -z from (0, 0, 4): three metres out and a metre and a half up.
    EXPECT_THAT(camera->Position(), IsNear(Vec3(0, 1.5f, 1)));

    menu->ContinueDialogue();
    EXPECT_EQ(DialogueLabel(), "Tamsin"); // The hero goes by her name, not by her speaker id.
    // The player gets this component for the talk and has to lose it afterwards.
    EXPECT_TRUE(player->GetComponent<CinematicsCharacter>());
    menu->ContinueDialogue();
    EXPECT_EQ(DialogueLabel(), "Sal");
    // A second without a press must not move the talk past its last line.
    Run(1);
    EXPECT_FALSE(step.IsStepComplete());

    // The first press ends the last line. The second comes while the screen is closing and must
    // not end the step again, which the count of one completion below confirms.
    menu->ContinueDialogue();
    menu->ContinueDialogue();
    ASSERT_TRUE(RunUntil([&] { return step.IsStepComplete(); }, 3));
    // The step hands over on black, so whatever follows has to bring the picture back.
    EXPECT_FLOAT_EQ(ScreenFade::Instance().Alpha(), 1);
    // Player, menu and camera are released after completion, so they get half a second.
    Run(0.5f);
    EXPECT_FALSE(player->GetComponent<CinematicsCharacter>());
    EXPECT_FALSE(DialogueMenu::Instance());
    EXPECT_FALSE(camera->IsActiveSelf());
    EXPECT_EQ(log.Count("mission DialogueMissionStep completed"), 1);
}

// Face to face at arm's length, each would hide the other from a camera straight in front: it swings round instead.
TEST_F(DialogueMissionStepTest, ASpeakerStandingInTheShotIsFramedRoundNotThrough) {
    // At 1.5 metres Sal is halfway between the player and a camera three metres in front of her.
    sal->Owner().SetPosition({0, 0, 1.5f});
    DialogueMissionStep& step = *(talk = Talk({"player", "Sal"}, {{"player", "Hi."}, {"Sal", "Hello."}}));
    step.StartStep();
    Step();
    // The same order as the lines: the press at the end of the first round brings up Sal's line
    // for the second.
    for (SceneObject* speaker : {&*player, &sal->Owner()}) {
        SCOPED_TRACE(speaker->Name());
        const SceneObject& other = speaker == &*player ? sal->Owner() : *player;
        const Vec3 face = speaker->Position() + Vec3(0, 1.4f, 0);
        const Vec3 shot = camera->Position();
        // Swinging round must keep the distance of three metres, measured along the ground, so the
        // height is taken out.
        EXPECT_NEAR(Distance(Vec3(shot.x, 0, shot.z), speaker->Position()), 3, 0.01f);
        EXPECT_GT(Dot(shot - speaker->Position(), speaker->Forward()), 0) << "the camera is behind the speaker";
        // The other's middle stays clear of the line of sight.
        const Vec3 middle = other.Position() + Vec3(0, 1, 0);
        // Finds the point on the line from camera to face that is nearest to the other's middle,
        // as a share between 0 and 1 so that it stays between the two ends.
        const float along = std::clamp(Dot(middle - shot, face - shot) / Dot(face - shot, face - shot), 0.0f, 1.0f);
        // A straight shot would fail: from (0, 1.5, 3) to the player's face at 1.4 the line passes
        // Sal at a height of about 1.45, which is 0.45 from his middle at 1.
        EXPECT_GT(Distance(middle, shot + (face - shot) * along), 0.5f);
        DialogueMenu::Instance()->ContinueDialogue();
    }
}

TEST_F(DialogueMissionStepTest, AnAliasSpeaksForTheDialogueAndIsDroppedAfterIt) {
    DialogueMissionStep& step = *(talk = Talk({"Grocer"}, {{"Grocer", "Apples!"}}));
    // Maps a registered entity to the name the dialogue uses: Sal speaks the Grocer's lines.
    step.NPCIDMapper = {{"Sal", "Grocer"}};
    step.StartStep();
    Step();
    EXPECT_EQ(DialogueLabel(), "Grocer");
    // The alias is a second way to the same character, not a new one.
    EXPECT_EQ(EntityManager::Instance().GetNPC("Grocer").Id(), sal.Id());
    DialogueMenu::Instance()->ContinueDialogue();
    ASSERT_TRUE(RunUntil([&] { return step.IsStepComplete(); }, 3));
    EXPECT_FALSE(EntityManager::Instance().HasEntity("Grocer"));
    // Dropping the alias must not take Sal's own entry or the character with it.
    EXPECT_TRUE(EntityManager::Instance().HasEntity("Sal"));
    EXPECT_TRUE(sal);
}

TEST_F(DialogueMissionStepTest, AnAliasTheRegistryRefusedIsLeftToItsOwner) {
    const Handle<CinematicsCharacter> bo =
        EntitySpawnUtility::SpawnNPC({.Type = "civilian1", .ID = "Bo", .Position = {2, 0, 4}, .Rotation = 180});
    DialogueMissionStep& step = *(talk = Talk({"Bo"}, {{"Bo", "Mine."}}));
    // Bo exists already, so the name cannot be lent to Sal.
    step.NPCIDMapper = {{"Sal", "Bo"}};
    step.StartStep();
    Step();
    EXPECT_THAT(log.TakeErrors(), testing::Not(testing::IsEmpty()));
    DialogueMenu::Instance()->ContinueDialogue();
    ASSERT_TRUE(RunUntil([&] { return step.IsStepComplete(); }, 3));
    // At the end the step may drop only the aliases it got; dropping this one by name would throw
    // the real Bo out of the registry.
    EXPECT_EQ(EntityManager::Instance().GetNPC("Bo").Id(), bo.Id());
}

// The mission goes on with the world in view: the screen is faded in even when there is nothing to say.
TEST_F(DialogueMissionStepTest, WithoutAValidDialogueItLogsCompletesAtOnceAndFadesIn) {
    DialogueMissionStep missing;
    missing.DialogueID = "no_such_dialogue";
    // Has a line but lists no speakers, which counts as no valid dialogue just like an id that
    // leads nowhere.
    talk = Talk({}, {{"Sal", "Nobody listed me."}});
    for (DialogueMissionStep* step : {&missing, talk.get()}) {
        // Starts from black, as after a scene before it; on a clear screen the fade would prove
        // nothing.
        ScreenFade::Instance().SetAlpha(1);
        step->StartStep();
        EXPECT_TRUE(step->IsStepComplete());
        EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("No valid dialogue data found!")));
        Step();
        EXPECT_FALSE(DialogueMenu::Instance());
        EXPECT_TRUE(RunUntil([] { return ScreenFade::Instance().Alpha() == 0; }, 3));
    }
}

// A build whose dialogue screen is broken must not stall the mission on a silent step.
TEST_F(DialogueMissionStepTest, WithoutADialogueScreenItWarnsNamingTheDialogueAndCompletes) {
    // Puts a record with nothing in it in place of the screen's template, so the menu cannot be
    // opened.
    Restart(R"([{ "$type": "Template", "$name": "DialogueMenu" }])");
    DialogueMissionStep step;
    step.DialogueID = "harbour_talk";
    step.StartStep();
    EXPECT_TRUE(step.IsStepComplete());
    // Exactly one error is expected, the screen's own; the note about the skipped dialogue is
    // logged below that level.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot show DialogueMenu")));
    EXPECT_TRUE(log.Contains("The dialogue screen cannot be opened; dialogue 'harbour_talk' is skipped"));
}

TEST_F(DialogueMissionStepTest, QuittingMidDialogueGivesBackTheHudTheCameraAndThePlayer) {
    const Handle<GameManager> manager = Spawn(R"({"template": "GameManager"})").GetComponent<GameManager>();
    Step();
    // The HUD has to be up before the talk, or its being hidden and given back could not be seen.
    GameplayMenu::Show();
    manager->StartMission(*Assets().Load<MissionSequence>("Chat"));
    ASSERT_TRUE(RunUntil([] { return DialogueMenu::Instance() && DialogueMenu::Instance()->IsPlaying(); }, 5));
    Step();
    EXPECT_FALSE(GameplayMenu::Instance()->Owner().IsActiveSelf());
    EXPECT_TRUE(camera->IsActiveSelf());

    // Quits on the first of two lines with nothing pressed, so the talk does not reach its own
    // ending and the clean-up has to come from the quit.
    MissionSequenceRunner::Instance()->EndMission(false);
    Run(0.5f);
    EXPECT_FALSE(MissionSequenceRunner::Instance());
    EXPECT_FALSE(DialogueMenu::Instance());
    // The quit leaves the main menu open; the HUD is beneath it, not behind a dialogue that is gone.
    Menus().CloseTop();
    EXPECT_TRUE(GameplayMenu::Instance()->Owner().IsActiveSelf());
    EXPECT_FALSE(camera->IsActiveSelf());
    EXPECT_FALSE(player->GetComponent<CinematicsCharacter>());
}

} // namespace
} // namespace varnel
