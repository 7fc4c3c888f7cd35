/*
 * Checks that a ragdoll falls, stays in one piece, obeys pauses and gives the same result at
 * different frame rates. The tests place a body on flat ground, hand it from the animator to the
 * ragdoll and compare bone positions before and after some simulated time.
 */
#include "Engine/Animation/Skeleton/Ragdoll.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Loop/Time.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
class RagdollTest : public WorldTest {
protected:
    /// A street enemy's body standing on open ground, its ragdoll not yet active.
    Ragdoll& StandingBody() {
        // The box is 2 high and centred at y -1, so its top lies at y 0 and bone heights can be
        // read as heights above the ground.
        Spawn(R"({ "name": "Ground", "layer": "Ground", "position": [0, -1, 0],
                   "components": { "BoxCollider": { "size": [200, 2, 200] } } })");
        SceneObject& body = Spawn(R"({ "name": "Body", "template": "StalkerModel", "components": { "Ragdoll": {} } })");
        Step();
        return *body.GetComponent<Ragdoll>();
    }

    static Vec3 BonePosition(Ragdoll& ragdoll, HumanBone bone) {
        return ragdoll.GetComponent<Animator>()->GetBone(bone)->Position();
    }

    // The animator is switched off first, so that it does not pose the bones the ragdoll is to
    // move. The push comes last, once the ragdoll is active.
    static void GoLimp(Ragdoll& ragdoll, Vec3 push = kZero) {
        ragdoll.GetComponent<Animator>()->SetEnabled(false);
        ragdoll.SetActive(true);
        ragdoll.AddImpulse(HumanBone::Chest, push);
    }
};
namespace {

TEST_F(RagdollTest, FallsAndLiesOnTheGroundWithNoLimbBelowIt) {
    Ragdoll& ragdoll = StandingBody();
    const Vec3 standingHead = BonePosition(ragdoll, HumanBone::Head);
    GoLimp(ragdoll);
    Run(4);
    EXPECT_LT(BonePosition(ragdoll, HumanBone::Head).y, 0.5f) << "standing head at " << standingHead.y;
    for (const auto& [bone, name] : kEnumerators<HumanBone>) {
        const Vec3 at = BonePosition(ragdoll, bone);
        // Allows a bone to sink 0.05 below the surface.
        EXPECT_GT(at.y, -0.05f) << name;
        // A limb that came off its joint would end up farther than this from where the head stood.
        EXPECT_LT(Distance(at, standingHead), 2.5f) << name << " came loose";
    }
}

TEST_F(RagdollTest, APushThrowsItBackAndAPauseHoldsItStill) {
    Ragdoll& ragdoll = StandingBody();
    const Vec3 start = BonePosition(ragdoll, HumanBone::Hips);
    GoLimp(ragdoll, Vec3(0, 100, -200));
    // Ten frames set the body moving, so the pause has motion to hold. The comparison is exact: no
    // drift is allowed.
    Step(10);
    Time::SetScale(0);
    const Vec3 paused = BonePosition(ragdoll, HumanBone::Hips);
    Run(1);
    EXPECT_EQ(BonePosition(ragdoll, HumanBone::Hips), paused);
    Time::SetScale(1);
    Run(4);
    // The push points along negative z, so the hips must end more than 1 unit that way.
    EXPECT_LT(BonePosition(ragdoll, HumanBone::Hips).z - start.z, -1.0f);
}

TEST_F(RagdollTest, FallsTheSameAtAnyFrameRate) {
    std::vector<Vec3> heads;
    for (const int rate : {30, 120}) {
        framesPerSecond = rate;
        // Each rate gets a fresh world, so both falls begin from the same pose.
        Restart();
        Ragdoll& ragdoll = StandingBody();
        GoLimp(ragdoll, Vec3(50, 0, 0));
        Run(3);
        heads.push_back(BonePosition(ragdoll, HumanBone::Head));
    }
    EXPECT_THAT(heads[1], IsNear(heads[0], 0.01f));
}

TEST_F(RagdollTest, WithoutBonesItStaysInactiveAndWarns) {
    SceneObject& prop = Spawn(R"({ "name": "Crate", "components": { "Ragdoll": {} } })");
    prop.GetComponent<Ragdoll>()->SetActive(true);
    EXPECT_FALSE(prop.GetComponent<Ragdoll>()->IsActive());
    EXPECT_TRUE(log.Contains("Crate has no bones to go limp with"));
}

} // namespace
} // namespace varnel
