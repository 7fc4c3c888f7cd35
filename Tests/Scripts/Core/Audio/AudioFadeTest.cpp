/*
 * Destroys the object behind the second music channel during its fade and expects a log line
 * without an error, then uses the channel again.
 */
#include "Scripts/Core/Audio/AudioManager.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class AudioFadeTest : public WorldTest {};

TEST_F(AudioFadeTest, AChannelLostDuringItsFadeEndsTheFadeQuietly) {
    AudioManager& manager = *Spawn(R"({"template": "AudioManager"})").GetComponent<AudioManager>();
    Step();
    manager.PlayBGM2(BGMName::Wind);
    manager.StopBGM2(1);
    Run(0.2f);
    // Only 0.2 s of the 1 s fade have passed, so it is still running here.
    manager.Owner().Find("Ambience")->Destroy();
    Run(1);
    EXPECT_TRUE(log.Contains("[AudioManager] The second music channel went away during its fade"));
    EXPECT_TRUE(log.TakeErrors().empty());
    manager.PlayBGM2(BGMName::Wind);
    manager.StopBGM2(1);
    Run(1);
}

} // namespace
} // namespace varnel
