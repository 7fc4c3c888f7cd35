#include "Scripts/MissionSystem/Steps/LocationSteps.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class GoToLocationTest : public WorldTest {
protected:
    GoToLocationTest() { player = Spawn(R"({"tag": "Player"})"); }

    bool CompletesWithPlayerAt(Vec3 position) {
        player->SetPosition(position);
        step.UpdateStep();
        return step.IsStepComplete();
    }

    Handle<SceneObject> player;
    GoToLocationMissionStep step;
};

TEST_F(GoToLocationTest, TheGoalIsReachedStrictlyInsideTheRadiusCountingHeight) {
    step.SetStepInfo("Head north");
    step.StartStep();
    EXPECT_EQ(step.StepInfo(), "Go to target location");
    const Handle<SceneObject> beacon = step.Indicator();
    ASSERT_TRUE(beacon);
    EXPECT_EQ(beacon->LocalScale(), Vec3(200));

    // 60 m away on the ground but 100 m in the air: exactly on the radius is not inside it.
    EXPECT_FALSE(CompletesWithPlayerAt({60, 80, 0}));
    EXPECT_TRUE(CompletesWithPlayerAt({60, 79.99f, 0}));
    Step();
    EXPECT_FALSE(beacon);
}

} // namespace
} // namespace varnel
