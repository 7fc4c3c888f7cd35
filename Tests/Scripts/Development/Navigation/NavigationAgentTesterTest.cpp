#include "Scripts/Development/Navigation/NavigationAgentTester.h"

#include "Engine/Physics/Collider.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// Open ground with a wall across the middle and a platform standing apart, 3 m up.
class NavigationAgentTesterTest : public WorldTest {
protected:
    NavigationAgentTesterTest() {
        Spawn(R"({"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [30, 1, 30]}}})");
        Spawn(
            R"({"layer": "Building", "position": [0, 1.5, 0], "components": {"BoxCollider": {"size": [0.5, 3, 16]}}})");
        Spawn(
            R"({"layer": "Building", "position": [10, 1.5, 10], "components": {"BoxCollider": {"size": [4, 3, 4]}}})");
    }

    /// The tester's status once it has looked for a way to `target`.
    std::string Test(Vec3 target) {
        SceneObject& scene = Spawn(R"({"children": [{"name": "Target"}, {"name": "Status",
            "components": {"TextLabel": {}}}, {"name": "Walker", "position": [-8, 0, -2], "components": {
              "NavigationAgent": {}, "NavigationAgentTester": {"targetDestination": "../Target",
                "statusText": "../Status", "pathMarker": {"$type": "Template"}}}}]})");
        scene.Find("Target")->SetPosition(target);
        Step();
        return scene.Find("Status")->GetComponent<TextLabel>()->Text();
    }
};

// The way round the wall is found and each of its corners marked.
TEST_F(NavigationAgentTesterTest, ReportsAWayAroundTheWallAndMarksItsCorners) {
    EXPECT_EQ(Test({8, 0, 3}), "SUCCESS: Agent can reach target!");
    EXPECT_TRUE(Scenes().Find("PathPoint_0"));
    EXPECT_TRUE(Scenes().Find("PathPoint_2")) << "a corner at the end of the wall";
}

TEST_F(NavigationAgentTesterTest, ReportsAPlatformThatCannotBeReached) {
    EXPECT_EQ(Test({10, 3, 10}), "PARTIAL: Cannot reach target completely!");
    EXPECT_TRUE(Scenes().Find("PathPoint_0"));
}

TEST_F(NavigationAgentTesterTest, SwitchesItselfOffWithoutAnAgent) {
    SceneObject& lone = Spawn(R"({"components": {"NavigationAgentTester": {}}})");
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
    EXPECT_FALSE(lone.GetComponent<NavigationAgentTester>()->IsEnabled());
}

} // namespace
} // namespace varnel
