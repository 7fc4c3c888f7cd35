/*
 * Exercises the audio manager from outside, by recording the voices the audio system starts and by
 * watching the source on the manager's Ambience child, which plays the second music channel. The
 * fixture notes the clip name and place of each voice, so tests can compare order, variety and
 * position. The fades run on game time, so tests move them on by running frames.
 */
#include "Scripts/Core/Audio/AudioManager.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Core/Audio/FootstepSound.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public WorldTest {
protected:
    AudioManagerTest() {
        // The members below are spawned before this body runs. The first frame passes before the
        // subscription, so what it starts is not in the recorded list.
        Step();
        Audio().OnPlayed.Subscribe(&listener, [this](const Voice& voice) {
            played.push_back(voice.clip->Name());
            lastPoint = voice.position.value_or(kZero);
        });
    }

    SceneObject& camera = Spawn(R"({"tag": "MainCamera"})");
    AudioManager& manager = *Spawn(R"({"template": "AudioManager"})").GetComponent<AudioManager>();
    AudioSource& ambience = *manager.Owner().Find("Ambience")->GetComponent<AudioSource>();
    // Read before a test can change it, as the level a finished or cancelled fade has to restore.
    const float normalVolume = ambience.volume;
    std::vector<std::string> played;
    Vec3 lastPoint;
};

TEST_F(AudioManagerTest, TheThemeStartsAndEveryNameHasAClipOfItsOwn) {
    EXPECT_TRUE(manager.BGMSource()->IsPlaying());
    for (const auto& sound : kEnumerators<SoundName>)
        manager.Play(sound.value);
    for (const auto& track : kEnumerators<BGMName>)
        manager.PlayBGM(track.value);
    // Each enum has a None without a clip, hence the 2. The set drops repeats, so two names
    // sharing a clip would make it too small.
    const std::size_t namesBesidesNone = kEnumerators<SoundName>.size() + kEnumerators<BGMName>.size() - 2;
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), namesBesidesNone);
}

TEST_F(AudioManagerTest, VariantsPlayInTurnAndAtTheRightPlace) {
    Assets().Load<TransformVariable>("PlayerTransform")->SetValue(Spawn(R"({"position": [1, 2, 3]})"));
    // Three calls on two grunts wrap round to the first, as four footsteps do on three clips.
    for (int i = 0; i < 3; ++i)
        manager.PlayGruntSound();
    EXPECT_THAT(lastPoint, IsNear(Vec3(1, 2, 3)));

    const FootstepSound& feet = Spawn(R"({"position": [4, 0, 0]})").AddComponent<FootstepSound>();
    for (int i = 0; i < 4; ++i)
        feet.GroundedFootstep();
    // An unknown id plays nothing, so the last point is still that of the feet.
    manager.AudioDictionary()->PlaySoundByID("unknown");
    EXPECT_THAT(lastPoint, IsNear(Vec3(4, 0, 0)));
    EXPECT_THAT(played, ElementsAre("Grunt1", "Grunt2", "Grunt1", "Step1", "Step2", "Step3", "Step1"));

    camera.SetPosition({0, 9, 0});
    manager.Play(SoundName::ButtonClick);
    EXPECT_THAT(lastPoint, IsNear(camera.Position()));
}

TEST_F(AudioManagerTest, FadeFollowsGameTimeAndRestoresTheVolume) {
    manager.PlayBGM2(Assets().Load<AudioClip>("Wind"), 0.8f);
    manager.StopBGM2(1);
    Run(0.5f);
    Time::SetScale(0);
    Run(2);
    // Half of a 1 s fade from 0.8 leaves 0.4. The two seconds at time scale 0 must not lower it
    // further.
    EXPECT_NEAR(ambience.volume, 0.4f, 0.04f);
    Time::SetScale(1);
    Run(0.6f);
    EXPECT_FALSE(ambience.IsPlaying() || ambience.Clip());
    EXPECT_EQ(ambience.volume, normalVolume);
}

TEST_F(AudioManagerTest, PlayingCancelsAFadeAndASecondFadeCuts) {
    manager.PlayBGM2(BGMName::Wind);
    manager.StopBGM2(1);
    Run(0.5f);
    manager.PlayBGM2(BGMName::Wind);
    // Longer than the 0.5 s the first fade had left, so a fade that was not cancelled would have
    // silenced the channel by now.
    Run(1);
    EXPECT_TRUE(ambience.IsPlaying());
    EXPECT_EQ(ambience.volume, normalVolume);

    manager.StopBGM2(1);
    // No frame passes between the two calls, so the silence comes from the second call itself.
    manager.StopBGM2(1);
    EXPECT_FALSE(ambience.IsPlaying());
}

TEST_F(AudioManagerTest, WindComesBackAfterTheMenuUnlessItWasStopped) {
    manager.PlayBGM2(BGMName::Wind);
    // The round without a stop comes first, as it leaves the wind playing for the second. There
    // the stop falls while the channel is muted and must keep unmuting from bringing the wind
    // back.
    for (const bool isStopped : {false, true}) {
        manager.MuteBGM2(true, true);
        EXPECT_FALSE(ambience.IsPlaying());
        if (isStopped)
            manager.StopBGM2();
        manager.MuteBGM2(false, true);
        EXPECT_EQ(ambience.IsPlaying(), !isStopped);
    }
}

} // namespace
} // namespace varnel
