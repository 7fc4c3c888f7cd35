#include "Scripts/Enemy/AI/Commands/ScriptedBehaviorTasks.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/AI/Commands/Movement/RotateTowardsCommand.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// Ends after a number of steps; counts its late steps by frame.
class LateCountingCommand : public CommandBase {
public:
    explicit LateCountingCommand(int steps) : _steps(steps) {}

    bool ExecuteCommandLate(AIController&) override {
        ++lateStepsByFrame[Time::Frame()];
        return true;
    }

    std::map<std::int64_t, int> lateStepsByFrame;

protected:
    bool InitializeCommand(AIController&) override { return true; }
    bool ExecuteCommand(AIController&) override {
        isComplete = --_steps <= 0;
        return true;
    }

private:
    int _steps;

    VARNEL_CLASS(LateCountingCommand, CommandBase)
};

VARNEL_REGISTER(LateCountingCommand)

class ScriptedBehaviorTest : public WorldTest {};

// The graph's action gives each frame one late step while it runs, and takes its late step away when it stops: a
// second run is not stepped late twice.
TEST_F(ScriptedBehaviorTest, TheActionGivesOneLateStepAFrameWhileItRuns) {
    SceneObject& grunt = Spawn(R"({"components": {"AIController": {}, "GraphOwner": {"graph": {
        "$type": "StateMachine", "fromAnyState": [{"to": "Scripted", "when": [{"$type": "HasScriptedBehavior"}]}],
        "states": {"Calm": {}, "Scripted": {"$type": "ActionState", "actions": [{"$type": "CheckScriptedBehavior"}],
          "transitions": [{"to": "Calm", "finished": true}]}}}}}})");
    Step();
    AIController& controller = *grunt.GetComponent<AIController>();
    for (int run = 0; run < 2; ++run) {
        auto command = std::make_shared<LateCountingCommand>(5);
        ASSERT_TRUE(controller.EnqueueCommand(command));
        ASSERT_TRUE(RunUntil([&] { return !controller.HasScriptedCommands(); }, 2));
        Step(3);
        EXPECT_GE(command->lateStepsByFrame.size(), 4u);
        for (const auto& [frame, count] : command->lateStepsByFrame)
            EXPECT_EQ(count, 1) << "run " << run << ", frame " << frame;
    }
}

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
