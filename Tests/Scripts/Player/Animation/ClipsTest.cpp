/*
 * Samples the shipped animation clips and checks them as motion: finite values, no bone under the
 * ground, no sudden jumps, loops that close, and a walk whose steps, arms and hips agree. Most
 * checks sample clips directly at chosen times; the footstep test plays the walk through the
 * animation component and lets a listener on the same object record the calls. Poses are compared
 * channel by channel, and bone heights are read from a spawned model that has been put into the
 * pose.
 */
#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Loop/Time.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// Hears the footsteps that walk and run clips call for.
class StepListener : public Component {
public:
    // Keeps the time and not just a count, so that the test can check when each foot lands.
    void GroundedFootstep() { times.push_back(Time::Now()); }

    std::vector<float> times;

    VARNEL_CLASS(StepListener, Component, GroundedFootstep)
};
VARNEL_REGISTER(StepListener)

constexpr float kSampleStep = 1.0f / 60;

class ClipsTest : public WorldTest {
protected:
    ClipsTest() { Step(); }

    [[nodiscard]] static std::vector<Handle<AnimationClip>> ShippedClips() {
        return Assets().LoadAll<AnimationClip>("Animation");
    }

    /// The lowest point of the posed skeleton above the ground at the model's feet.
    [[nodiscard]] float LowestBone(const Pose& pose) {
        // The pose has to be applied first, since bone positions are read from the scene and not
        // from the pose.
        animator.ApplyPose(pose);
        float lowest = std::numeric_limits<float>::max();
        for (const auto& bone : kEnumerators<HumanBone>)
            lowest = std::min(lowest, animator.GetBone(bone.value)->Position().y);
        return lowest;
    }

    SceneObject& hero = Spawn(R"({"template": "CourierModel", "components": {"AnimationComponent": {}}})");
    Animator& animator = *hero.GetComponent<Animator>();
};

/// Whole turns of the body are the same pose.
float ChannelGap(const Pose& a, const Pose& b) {
    // Blending at weight 0 stands for a itself, but with whole turns towards b taken out: body
    // angles of 0 and 360 then differ by 0 and not by 360.
    const PoseChannels from = ToChannels(Blend(a, b, 0));
    const PoseChannels to = ToChannels(b);
    float gap = 0;
    for (std::size_t i = 0; i < from.size(); ++i)
        gap = std::max(gap, std::abs(to[i] - from[i]));
    return gap;
}

TEST_F(ClipsTest, EveryClipPosesABodyThatStaysOnOrAboveTheGroundWithoutJumps) {
    // Bones may sink this far, one centimetre, before the clip counts as going through the ground.
    constexpr float kSkin = 0.01f;
    // Degrees or metres in one sixtieth of a second: a flip turns about a quarter of this at its fastest.
    constexpr float kLargestFrameChange = 60;
    const std::vector<Handle<AnimationClip>> clips = ShippedClips();
    // Without a lower bound, an empty folder would let the loop below pass without checking
    // anything.
    ASSERT_GE(clips.size(), 20u);
    for (const Handle<AnimationClip>& clip : clips) {
        // Starting from the sample at 0 makes the first gap zero, so the clip's start is never
        // counted as a jump.
        Pose before = clip->Sample(0);
        for (float time = 0; time <= clip->Length(); time += kSampleStep) {
            const Pose pose = clip->Sample(time);
            const PoseChannels channels = ToChannels(pose);
            ASSERT_TRUE(std::ranges::all_of(channels, [](float value) { return std::isfinite(value); }))
                << clip->Name() << " at " << time;
            EXPECT_GE(LowestBone(pose), -kSkin) << clip->Name() << " at " << time;
            EXPECT_LE(ChannelGap(before, pose), kLargestFrameChange) << clip->Name() << " at " << time;
            before = pose;
        }
    }
}

TEST_F(ClipsTest, LoopsCloseOnTheirFirstPose) {
    constexpr float kTolerance = 0.5f;
    int loops = 0;
    for (const Handle<AnimationClip>& clip : ShippedClips())
        if (clip->IsLooping()) {
            ++loops;
            // Sampled a millisecond before the end, because a looping clip sampled at its full
            // length may already be back on its first pose.
            EXPECT_LE(ChannelGap(clip->Sample(clip->Length() - 0.001f), clip->Sample(0)), kTolerance) << clip->Name();
        }
    EXPECT_GE(loops, 6);
}

TEST_F(ClipsTest, FootstepsFallOnEachContactOfTheWalk) {
    auto& steps = hero.AddComponent<StepListener>();
    const Handle<AnimationClip> walk = Assets().Load<AnimationClip>("Walk");
    const float start = Time::Now();
    hero.GetComponent<AnimationComponent>()->Play(walk);
    Run(walk->Length());

    ASSERT_EQ(steps.times.size(), 2u);
    const float frame = 1.0f / static_cast<float>(framesPerSecond);
    // The first contact falls 0.02 s into the walk and the second half a cycle later. Calls arrive
    // on frame boundaries, so each may be off by up to one frame.
    EXPECT_NEAR(steps.times[0] - start, 0.02f, frame + 0.001f);
    EXPECT_NEAR(steps.times[1] - start, 0.02f + walk->Length() / 2, frame + 0.001f);
}

TEST_F(ClipsTest, ArmsSwingAgainstTheLegsAndTheWeightShiftsOverTheStanceFoot) {
    const Handle<AnimationClip> walk = Assets().Load<AnimationClip>("Walk");
    for (float time = 0; time < walk->Length(); time += 0.1f) {
        const Pose pose = walk->Sample(time);
        const float rightLegForward = pose.limbs[3].swing - pose.limbs[2].swing;
        const float leftArmForward = pose.limbs[0].swing - pose.limbs[1].swing;
        // Near the passing position the legs are almost level and the sign means little, so only
        // clear strides are compared. A positive product means that the right leg and the left arm
        // are on the same side.
        if (std::abs(rightLegForward) > 15) {
            EXPECT_GT(rightLegForward * leftArmForward, 0) << "at " << time;
        }
    }
    // Passing over the right foot, then over the left.
    EXPECT_GT(walk->Sample(0.28f).hips.x, 0.02f);
    EXPECT_LT(walk->Sample(0.28f + walk->Length() / 2).hips.x, -0.02f);
}

TEST_F(ClipsTest, TheBackwardRollKeepsRollingThroughItsLoop) {
    const Handle<AnimationClip> roll = Assets().Load<AnimationClip>("BackAirRoll");
    float turned = 0;
    float last = roll->Sample(0).body.x;
    for (float time = kSampleStep; time < 2 * roll->Length(); time += kSampleStep) {
        const float now = roll->Sample(time).body.x;
        // The signed shortest difference carries the count across the wrap: from 10 to 350 degrees
        // is -20, not 340. Two lengths of the clip therefore add up to about -720, and a pause or
        // a reversal at the seam would fail the check on its sign.
        const float change = DeltaAngle(last, now);
        EXPECT_LT(change, 0) << "at " << time;
        turned += change;
        last = now;
    }
    EXPECT_NEAR(turned, -720, 10);
}

} // namespace
} // namespace varnel
