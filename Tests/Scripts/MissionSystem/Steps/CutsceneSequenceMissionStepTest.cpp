/*
 * Plays cutscene steps as missions and checks where the cutscenes stand, which one is shown, and
 * that music, letterbox and objects are given back however the step ends. The step makes its
 * cutscenes up front and a shared player shows them in turn, while the runner decides when the
 * mission is over. Three endings are covered: played through, ended midway, and unable to start.
 * The player outlives the mission, so its state can still be read afterwards.
 */
#include "Scripts/MissionSystem/Steps/CutsceneSequenceMissionStep.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/MissionSystem/Cutscenes/CustomCutsceneSequencePlayer.h"
#include "Scripts/MissionSystem/Cutscenes/Cutscene.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// The shipped handover, twice: the second in a place of its own, with the pursuit music over both.
constexpr std::string_view kMissions = R"([
  { "$type": "MissionSequence", "$name": "Handover", "IsFreeRoam": true,
    "_missions": [{ "$type": "CutsceneSequenceMissionStep", "Location": [10, 0, 0], "Rotation": [0, 90, 0],
                    "Music": "OnTheTrail", "CutsceneDataList": [
      { "CutsceneAssetRef": "Cutscene_RooftopDeal" },
      { "CutsceneAssetRef": "Cutscene_RooftopDeal", "OverridePosition": true, "Position": [0, 0, 30] } ] }] },
  { "$type": "MissionSequence", "$name": "Broken", "IsFreeRoam": true,
    "_missions": [{ "$type": "CutsceneSequenceMissionStep", "CutsceneDataList": [
      { "CutsceneAssetRef": "Cutscene_RooftopDeal" }, { "CutsceneAssetRef": "NoSuchCutscene" } ] }] }
])";

class CutsceneSequenceMissionStepTest : public WorldTest {
protected:
    CutsceneSequenceMissionStepTest() {
        Restart(kMissions);
        Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}, "CameraBrain": {}}})");
        audio = Spawn(R"({"template": "AudioManager"})").GetComponent<AudioManager>();
        manager = Spawn(R"({"template": "GameManager"})").GetComponent<GameManager>();
        Spawn(R"({"tag": "Player"})");
        Step();
    }

    // Waits until the runner has made the step active; the reference holds only while the mission
    // runs.
    CutsceneSequenceMissionStep& Start(std::string_view name) {
        manager->StartMission(*Assets().Load<MissionSequence>(name));
        EXPECT_TRUE(RunUntil([] { return Active() != nullptr; }, 5)) << name;
        return *Active();
    }

    [[nodiscard]] static CutsceneSequenceMissionStep* Active() {
        const Handle<MissionSequenceRunner> runner = MissionSequenceRunner::Instance();
        if (!runner || runner->ActiveMissions().empty())
            return nullptr;
        return dynamic_cast<CutsceneSequenceMissionStep*>(runner->ActiveMissions().front());
    }

    // The runner's instance exists for the length of a mission, so its absence marks the end.
    // Being a static function without arguments, it can be handed to RunUntil as it is.
    [[nodiscard]] static bool MissionOver() { return !MissionSequenceRunner::Instance(); }

    Handle<AudioManager> audio;
    Handle<GameManager> manager;
};

TEST_F(CutsceneSequenceMissionStepTest, PlaysEachCutsceneInItsPlaceThenRemovesThem) {
    CutsceneSequenceMissionStep& step = Start("Handover");
    // Copied, because the step goes with its mission and the handles are needed to see that the
    // cutscenes went too.
    const std::vector<Handle<SceneObject>> cutscenes(step.Cutscenes().begin(), step.Cutscenes().end());
    ASSERT_EQ(cutscenes.size(), 2u);
    EXPECT_THAT(cutscenes[0]->Position(), IsNear(Vec3(10, 0, 0)));
    // An override is a place in the world: the step's location would have made it (10, 0, 30), and
    // the step's turn would have moved it further.
    EXPECT_THAT(cutscenes[1]->Position(), IsNear(Vec3(0, 0, 30)));
    const Handle<CustomCutsceneSequencePlayer> player = CustomCutsceneSequencePlayer::Instance();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(cutscenes[0]->IsActiveInHierarchy());
    // The second is there from the start but switched off until its turn.
    EXPECT_FALSE(cutscenes[1]->IsActiveInHierarchy());
    EXPECT_TRUE(audio->IsBGM1Muted());
    Run(1);
    // The bars slide in over time and have to be fully in after one second.
    EXPECT_FLOAT_EQ(player->LetterboxProgress(), 1);

    // The player's index reads 2 while the second cutscene, number 1 in the vector, is shown, so
    // it runs one ahead of the vector.
    ASSERT_TRUE(RunUntil([&] { return player->CurrentIndex() == 2; }, 12));
    EXPECT_FALSE(cutscenes[0]->IsActiveInHierarchy());
    EXPECT_TRUE(cutscenes[1]->IsActiveInHierarchy());
    ASSERT_TRUE(RunUntil(MissionOver, 12));
    Step(2);
    EXPECT_TRUE(std::ranges::none_of(cutscenes, [](const Handle<SceneObject>& cutscene) { return bool(cutscene); }));
    // The player stays, so it must let go of its list, or the next step would find the old
    // cutscenes in it.
    EXPECT_TRUE(player->cutscenes.empty());
    EXPECT_FALSE(audio->IsBGM1Muted());
    EXPECT_TRUE(log.Contains("Unmuting BGM"));
}

TEST_F(CutsceneSequenceMissionStepTest, AbortingMidwayGivesTheWorldBack) {
    CutsceneSequenceMissionStep& step = Start("Handover");
    const Handle<SceneObject> cutscene = step.Cutscenes().front();
    // Two seconds in, the first cutscene is playing, the letterbox is in and the music is muted,
    // so there is something to give back.
    Run(2);
    MissionSequenceRunner::Instance()->EndMission(false);
    Step(2);
    const Handle<CustomCutsceneSequencePlayer> player = CustomCutsceneSequencePlayer::Instance();
    EXPECT_FALSE(cutscene);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(audio->IsBGM1Muted());
    // Both music channels have to be free again, not just the one the first test watches.
    EXPECT_FALSE(audio->IsBGM2Muted());
    // The bars slide out over time too, so they are looked at a second later.
    Run(1);
    EXPECT_FLOAT_EQ(player->LetterboxProgress(), 0);
    EXPECT_TRUE(log.Contains("Showing gameplay menu"));
}

TEST_F(CutsceneSequenceMissionStepTest, AStepThatCannotStartRemovesWhatItMadeAndCompletes) {
    // Polls for the mission's end instead of using Start, since this step gives up while starting
    // and may not be seen active.
    manager->StartMission(*Assets().Load<MissionSequence>("Broken"));
    ASSERT_TRUE(RunUntil(MissionOver, 5));
    EXPECT_THAT(log.TakeErrors(),
                testing::Contains(testing::HasSubstr("'NoSuchCutscene' not found or has no template")));
    EXPECT_TRUE(log.Contains("Showing gameplay menu"));
    // The first cutscene could be made and has to be removed when the second fails. Waiting
    // cutscenes are inactive, so a search without the inactive ones would overlook a copy left
    // behind.
    EXPECT_TRUE(Scenes().FindComponents<Cutscene>(SceneObject::Search::IncludeInactive).empty());
}

} // namespace
} // namespace varnel
