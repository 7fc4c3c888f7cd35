#include "Scripts/Enemy/AI/Commands/ScriptedBehaviorTasks.h"

#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/AI/Commands/RotateTowardsCommand.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class ScriptedBehaviorTest : public WorldTest {};

// While the queue holds commands the tree runs them in place of the decorator's child, counting the one tick that
// an ended command stays current; then the child runs again.
TEST_F(ScriptedBehaviorTest, ADecoratorRunsTheQueueInPlaceOfItsChild) {
    SceneObject& grunt = Spawn(R"({"components": {"AIController": {}, "GraphOwner": {"graph": {
        "$type": "BehaviourTree", "root": {"$type": "ScriptedBehaviorDecorator",
          "child": {"$type": "Do", "action": {"$type": "SetVariable", "variable": "idled"}}}}}}})");
    Step();
    Blackboard& board = grunt.GetComponent<GraphOwner>()->GetBlackboard();
    EXPECT_TRUE(board.Get<bool>("idled"));
    board.Set("idled", false);

    auto turn = std::make_shared<RotateTowardsCommand>(-kForward, 300, 5);
    ASSERT_TRUE(grunt.GetComponent<AIController>()->EnqueueCommand(turn));
    ASSERT_TRUE(RunUntil([&] { return turn->CommandCompleted(); }, 2));
    Step();
    EXPECT_FALSE(board.Get<bool>("idled"));
    Step();
    EXPECT_TRUE(board.Get<bool>("idled"));
}

} // namespace
} // namespace varnel
