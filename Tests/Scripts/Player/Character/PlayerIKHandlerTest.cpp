/*
 * Blends effector weights on a single hero and reads each result back from the solver. A first
 * blend is cut off halfway by a second on the same effector, then a blend of no length runs on
 * another effector. One completion counter spans all three, so what it shows at a check depends on
 * the order of the calls.
 */
#include "Scripts/Player/Character/PlayerIKHandler.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using PlayerIKHandlerTest = WorldTest;

TEST_F(PlayerIKHandlerTest, ABlendEasesTheWeightAndANewOneTakesOverFromWhereTheLastStopped) {
    SceneObject& hero =
        Spawn(R"({"components": {"Animator": {}, "FullBodyIK": {}, "PlayerIKHandler": {"_fullBodyIK": "."}}})");
    Step();
    PlayerIKHandler& handler = *hero.GetComponent<PlayerIKHandler>();
    FullBodyIK& solver = *hero.GetComponent<FullBodyIK>();
    const auto weight = [&](FullBodyEffector effector) { return solver.Effector(effector).positionWeight; };
    solver.Effector(FullBodyEffector::LeftHand).positionWeight = 0;
    int completed = 0;

    handler.LerpEffectorWeight(FullBodyEffector::LeftHand, 1, 1, [&] { ++completed; });
    // The first step comes at once, in the frame of the call.
    EXPECT_GT(weight(FullBodyEffector::LeftHand), 0);
    Run(0.5f);
    const float halfway = weight(FullBodyEffector::LeftHand);
    EXPECT_NEAR(halfway, 0.5f, 0.1f);

    // A blend that restarted from 0 or 1 would fail one of the next two checks, and one that
    // jumped to its goal would fail the second.
    handler.LerpEffectorWeight(FullBodyEffector::LeftHand, 0, 0.5f);
    EXPECT_LT(weight(FullBodyEffector::LeftHand), halfway);
    EXPECT_GT(weight(FullBodyEffector::LeftHand), 0.4f);
    Run(1);
    EXPECT_FLOAT_EQ(weight(FullBodyEffector::LeftHand), 0);
    EXPECT_FALSE(handler.IsLerping(FullBodyEffector::LeftHand));
    // The replaced blend never completes.
    EXPECT_EQ(completed, 0);

    // No step runs between this call and the checks, so with a duration of 0 the weight and the
    // callback must both be done before it returns.
    handler.LerpEffectorWeight(FullBodyEffector::RightFoot, 0.7f, 0, [&] { ++completed; });
    EXPECT_FLOAT_EQ(weight(FullBodyEffector::RightFoot), 0.7f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(handler.IsLerping(FullBodyEffector::RightFoot));
}

} // namespace
} // namespace varnel
