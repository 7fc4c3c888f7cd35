/*
 * Checks what reaches the ears by mixing short stretches of sound and measuring their peaks. Most
 * tests open a loopback device and compare loudness; the last opens none and follows the playback
 * time instead.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Loop/Time.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class AudioTest : public WorldTest {
protected:
    /// The peaks of the left and the right ear.
    Vec2 Listen(float seconds) {
        // A frame runs before mixing, so that changes the test has just made can reach the sound.
        Step();
        const std::vector<float> samples = Audio().Mix(seconds);
        Vec2 peak;
        // Samples alternate between the ears: even indices are left and go to x, odd ones are
        // right and go to y.
        for (std::size_t i = 0; i < samples.size(); ++i)
            peak[i % 2] = std::max(peak[i % 2], std::abs(samples[i]));
        return peak;
    }

    Vec2 HearPunchAt(Vec3 point) {
        Audio().PlayClipAtPoint(Assets().Load<AudioClip>("Punch1"), point, 0.5f);
        return Listen(0.5f);
    }

    AudioSource& SpawnSource(std::string_view fields) {
        // Doubled braces are fmt's escape for single ones; the lone pair takes the fields.
        return *Spawn(fmt::format(R"({{"components": {{"AudioSource": {}}}}})", fields)).GetComponent<AudioSource>();
    }
};

TEST_F(AudioTest, OneShotsAreHeardFromTheirSideAndFadeWithDistance) {
    ASSERT_TRUE(Audio().OpenDevice(AudioOutput::Kind::Loopback));
    // Turned by 90 degrees the listener faces positive x, so a point at negative z lies to its
    // right.
    Spawn(R"({"tag": "MainCamera", "position": [100, 0, 0], "rotation": [0, 90, 0]})");
    const Vec2 near = HearPunchAt({100, 0, 0});
    EXPECT_GT(near.x, 0.2f);
    EXPECT_NEAR(near.x, near.y, 0.01f);
    // Straight ahead at four times the full-volume distance, the peak must be a quarter.
    EXPECT_NEAR(HearPunchAt({100 + 4 * AudioSystem::kFullVolumeDistance, 0, 0}).x, near.x / 4, 0.01f);
    const Vec2 right = HearPunchAt({100, 0, -10});
    EXPECT_GT(right.y, 2 * right.x);
}

TEST_F(AudioTest, MutingAndDestroyingASourceSilenceItsLoop) {
    ASSERT_TRUE(Audio().OpenDevice(AudioOutput::Kind::Loopback));
    AudioSource& source = SpawnSource(R"({"clip": "Step1", "loop": true, "playOnAwake": true})");
    const auto isHeard = [&] {
        // This stretch is thrown away, so that sound left from before the change does not count.
        Listen(0.3f);
        return Listen(0.3f).x > 0.001f;
    };
    EXPECT_TRUE(isHeard());
    source.mute = true;
    EXPECT_FALSE(isHeard());
    source.mute = false;
    EXPECT_TRUE(isHeard());
    source.Owner().DestroyNow();
    EXPECT_FALSE(isHeard());
}

TEST_F(AudioTest, WithoutADeviceAClipStillEndsOnTimeEvenInAPause) {
    // No device is opened and time stands still, yet the clip of 1 second must be at 0.9 after the
    // first run and over after 1.1.
    Time::SetScale(0);
    const AudioSource& source = SpawnSource(R"({"clip": {"length": 1}, "playOnAwake": true})");
    Run(0.9f);
    EXPECT_NEAR(source.PlaybackTime(), 0.9f, 0.001f);
    Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace varnel
