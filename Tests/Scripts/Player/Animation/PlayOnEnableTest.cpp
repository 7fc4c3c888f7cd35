/*
 * Checks that components which play an animation on enabling do so when their object is switched
 * on, for a single clip and for a mixer.
 */
#include "Scripts/Player/Animation/PlayOnEnable.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using PlayOnEnableTest = WorldTest;

TEST_F(PlayOnEnableTest, EnablingPlaysTheClipOrHoldsTheMixerAtItsValue) {
    SceneObject& extra = Spawn(R"({"active": false, "components": {"Animator": {}, "AnimationComponent": {},
        "PlayClipTransitionOnEnable": {"_animationComponent": ".", "_clip": {"clip": "Jump", "fade": 0}}}})");
    // The object is spawned inactive, so that this call is what triggers the playing.
    extra.SetActive(true);
    Step();
    const Handle<AnimationState> clip = extra.GetComponent<AnimationComponent>()->CurrentState();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Kind(), AnimationKind::Clip);

    SceneObject& walker = Spawn(R"({"active": false, "components": {"Animator": {}, "AnimationComponent": {},
        "PlayMixerOnEnable": {"_animationComponent": ".", "_value": 0.5,
          "_mixer": {"mixer": [["Idle", 0], ["Walk", 0.5], ["Run", 1]], "fade": 0}}}})");
    walker.SetActive(true);
    const Handle<AnimationState> mixer = walker.GetComponent<AnimationComponent>()->CurrentState();
    ASSERT_TRUE(mixer);
    // Pushes the mixer towards Run; the component must bring it back to 0.5, the Walk threshold,
    // by the next frame, so setting the value once on enabling would not pass.
    mixer->SetParameter(1.0f);
    Step();
    EXPECT_EQ(mixer->Parameter().x, 0.5f);
}

} // namespace
} // namespace varnel
