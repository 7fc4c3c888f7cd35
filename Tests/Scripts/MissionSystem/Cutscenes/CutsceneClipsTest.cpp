/*
 * Plays clips written as JSON through a spawned Timeline and checks their effects: the voices the
 * audio system starts, whether the clip is still sounding, and the number of objects in the scene.
 * The fixture collects voices from Audio().OnPlayed into played, while PlayThrough spawns a
 * cutscene and runs it past its end. The list keeps growing across calls, so a test that plays
 * several clips clears it in between.
 */
#include "Scripts/MissionSystem/Cutscenes/CutsceneClips.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Sequencer/Timeline.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// A cutscene whose actor stands at (3, 0, 5) and plays one sound clip for a second.
std::string StageWith(std::string_view clip) {
    // Doubled braces are fmt's escape for literal ones; the lone pair inside the clips array is
    // where the clip text goes.
    return fmt::format(R"({{
      "components": {{ "Timeline": {{ "groups": [{{ "name": "Villain", "actor": "./Villain", "clips": [{}] }}] }} }},
      "children": [{{ "name": "Villain", "position": [3, 0, 5] }}]
    }})",
                       clip);
}

class CutsceneClipsTest : public WorldTest {
protected:
    CutsceneClipsTest() {
        Audio().OnPlayed.Subscribe(&listener, [this](const Voice& voice) { played.push_back(voice); });
    }

    /// Plays the clip through and answers whether its sound was still heard halfway.
    bool PlayThrough(std::string_view clip) {
        const Handle<Timeline> cutscene = Spawn(StageWith(clip)).GetComponent<Timeline>();
        cutscene->Play();
        // The times assume a clip of length 1: this stops at its middle, and the further second
        // below ends at 1.5, half a second past its end.
        Run(0.5f);
        // The cast gives null for a clip that is not a SoundClip, and the answer is then false.
        const auto* sound = dynamic_cast<const SoundClip*>(cutscene->groups[0].clips[0].get());
        const bool soundingHalfway = sound && sound->IsSounding();
        Run(1);
        EXPECT_FALSE(sound && sound->IsSounding()) << "the sound outlasts its clip";
        return soundingHalfway;
    }

    // The lookup result is dereferenced unchecked, so the id must exist in the database.
    [[nodiscard]] static const AudioAsset& Record(std::string_view id) {
        return *GameAssetDatabase::Instance().GetAudioAsset(id);
    }

    std::vector<Voice> played;
};

TEST_F(CutsceneClipsTest, ASoundFromTheDatabasePlaysAsItsRecordSaysForTheClipsLength) {
    struct Case {
        const char* id;
        bool atTheActor;
    };
    for (const Case& row : {Case{"EvilLaugh", false}, Case{"CinematicLanding", true}}) {
        SCOPED_TRACE(row.id);
        played.clear();
        // Checks the table against the shipped record first, so a changed spatial setting stops
        // the test here and not at the position check.
        ASSERT_EQ(Record(row.id).IsSpatial(), row.atTheActor);
        EXPECT_TRUE(PlayThrough(fmt::format(
            R"({{ "$type": "PlayAudioFromDatabase", "length": 1, "volume": 0.5, "_audioAssetReference": "{}" }})",
            row.id)));
        // Must be an ASSERT, since played[0] below would read past the end of an empty list.
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].clip, Record(row.id).AudioClip());
        // The clip's volume scales the record's: a default of 0.8 would be heard at 0.4.
        EXPECT_FLOAT_EQ(played[0].volume, Record(row.id).DefaultVolume() * 0.5f);
        EXPECT_EQ(played[0].position.has_value(), row.atTheActor);
        if (row.atTheActor) {
            EXPECT_THAT(*played[0].position, IsNear(Vec3(3, 0, 5)));
        }
    }
}

TEST_F(CutsceneClipsTest, WithoutARecordItPlaysItsOwnSoundAndAMissingRecordPlaysNothing) {
    EXPECT_TRUE(PlayThrough(R"({ "$type": "PlayAudioFromDatabase", "length": 1, "sound": "EvilLaugh" })"));
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip->Name(), "EvilLaugh");
    // The clip's own sound plays without a position, although the actor stands at (3, 0, 5).
    EXPECT_FALSE(played[0].position);

    played.clear();
    EXPECT_FALSE(PlayThrough(R"({ "$type": "PlayAudioFromDatabase", "length": 1, "_audioAssetReference": "Nope" })"));
    EXPECT_TRUE(played.empty());
    // Reported once as the clip is read, and again when it finds nothing to play.
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(R"(_audioAssetReference: no AudioAsset)"), testing::_));
}

TEST_F(CutsceneClipsTest, AnEffectWithoutItsActorIsNeverMade) {
    // The group has no "actor" entry, so the effect has nothing to be placed at.
    const Handle<Timeline> cutscene = Spawn(R"({
      "components": { "Timeline": { "groups": [{ "name": "Ghost", "clips": [
        { "$type": "PlayFXActionClip", "start": 0, "length": 1, "_fxSourceType": "GameAssetDatabase",
          "_fxAssetReference": "GroundHit" }] }] } }
    })")
                                          .GetComponent<Timeline>();
    Step();
    // Counted after the spawn, so the cutscene's own object is part of the baseline and only
    // objects added by playing would change the number.
    const std::size_t before = Scenes().ObjectCount();
    cutscene->Play();
    Run(1.5f);
    EXPECT_EQ(Scenes().ObjectCount(), before);
}

} // namespace
} // namespace varnel
