/*
 * Checks who may enter an AIController's queue, when each queued command starts and ends, and what
 * a forced stop or a completion handler does to the rest. The queue tests call
 * ExecuteCurrentCommand by hand, so one call is one tick and no frame has to pass between calls.
 * ProbeCommand takes a set number of steps and records each completion it hears, which makes a
 * missing or doubled end visible. The timing suite instead ticks the queue from the world's Update
 * phase, because turning and walking depend on elapsed game time.
 */
#include "Scripts/Enemy/AI/Commands/AIController.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Loop/Time.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Enemy/AI/Commands/CompoundCommand.h"
#include "Scripts/Enemy/AI/Commands/Movement/MoveCommands.h"
#include "Scripts/Enemy/AI/Commands/Movement/RotateTowardsCommand.h"
#include "Scripts/Enemy/AI/Commands/PlayAnimationCommand.h"
#include "Scripts/Player/Animation/GenericAnimationContainerSO.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// Completes after a number of steps, and records what happened to it.
class ProbeCommand : public CommandBase {
public:
    explicit ProbeCommand(int stepsToComplete = 1, bool succeeds = true)
        : _stepsToComplete(stepsToComplete), _succeeds(succeeds) {
        // The list shows both result and count: empty means the command never ended, {true} or
        // {false} means it ended once, and two entries would reveal a double end.
        OnCommandCompleted.Subscribe(this, [this](bool success) { completions.push_back(success); });
    }

    int initialisedAtFrame = -1;
    int steps = 0;
    std::vector<bool> completions;

protected:
    bool InitializeCommand(AIController&) override {
        initialisedAtFrame = static_cast<int>(Time::Frame());
        return true;
    }
    bool ExecuteCommand(AIController&) override {
        // The step being run is counted before the comparison, so a probe of 2 steps gives 1 >= 2
        // on its first call and 2 >= 2 on its second, where it completes.
        isComplete = ++steps >= _stepsToComplete;
        return _succeeds;
    }

private:
    int _stepsToComplete;
    bool _succeeds;

    VARNEL_CLASS(ProbeCommand, CommandBase)
};

VARNEL_REGISTER(ProbeCommand)

class AIControllerTest : public WorldTest {
protected:
    // The controller member below is spawned before this body runs, so this step gives it its
    // first frame. Without it the controller would still refuse the low priority commands that
    // most probes are.
    AIControllerTest() { Step(); }

    std::shared_ptr<ProbeCommand> Probe(int steps = 1, CommandPriority priority = CommandPriority::Low) {
        auto probe = std::make_shared<ProbeCommand>(steps);
        // Set before the probe is handed out, since EnqueueCommand decides by priority whether a
        // locked controller accepts it.
        probe->Priority = priority;
        return probe;
    }

    AIController& controller =
        *Spawn(R"({"name": "Grunt", "components": {"AIController": {}}})").GetComponent<AIController>();
};

TEST_F(AIControllerTest, ALockedControllerTakesOnlyCriticalCommands) {
    controller.CanReceiveCommands = false;
    for (const auto priority : {CommandPriority::Low, CommandPriority::Medium, CommandPriority::High})
        EXPECT_FALSE(controller.EnqueueCommand(Probe(1, priority)));
    EXPECT_FALSE(controller.HasScriptedCommands());
    // Checked before the critical command goes in, so that the match further down can come only
    // from that command.
    EXPECT_FALSE(log.Contains("Enqueuing critical command"));

    EXPECT_TRUE(controller.EnqueueCommand(Probe(1, CommandPriority::Critical)));
    EXPECT_TRUE(log.Contains("Enqueuing critical command ProbeCommand"));

    controller.CanReceiveCommands = true;
    EXPECT_TRUE(controller.EnqueueCommand(Probe(1, CommandPriority::Low)));
    // Two commands were accepted but one is counted: the critical one became current at once, and
    // the count leaves the current command out.
    EXPECT_EQ(controller.WaitingCount(), 1u);
}

TEST_F(AIControllerTest, AFreshControllerIsLockedUntilItsFirstFrame) {
    // Spawned after the fixture's step, so this controller has not had a frame yet, unlike the
    // shared one.
    AIController& fresh = *Spawn(R"({"components": {"AIController": {}}})").GetComponent<AIController>();
    EXPECT_FALSE(fresh.EnqueueCommand(Probe()));
    EXPECT_TRUE(fresh.EnqueueCommand(Probe(1, CommandPriority::Critical)));
    Step();
    EXPECT_TRUE(fresh.EnqueueCommand(Probe()));
}

// Each command is initialised on the tick after its predecessor ended, and stays current for one tick after ending.
TEST_F(AIControllerTest, CommandsRunInOrderOneTickApart) {
    const auto first = Probe(2);
    const auto second = Probe(1);
    controller.EnqueueCommand(first);
    controller.EnqueueCommand(second);
    // An empty queue makes a new command current on enqueueing, before any tick, though it is not
    // initialised yet.
    EXPECT_EQ(controller.CurrentCommand(), first);

    controller.ExecuteCurrentCommand(); // initialises the first
    EXPECT_EQ(first->steps, 0);
    controller.ExecuteCurrentCommand(); // step 1
    controller.ExecuteCurrentCommand(); // step 2 ends it
    EXPECT_EQ(first->completions, std::vector{true});
    EXPECT_EQ(controller.CurrentCommand(), first);
    EXPECT_FALSE(second->HasStarted());

    controller.ExecuteCurrentCommand(); // takes and initialises the second
    EXPECT_EQ(controller.CurrentCommand(), second);
    EXPECT_TRUE(second->HasStarted());
    controller.ExecuteCurrentCommand(); // ends it
    // Nothing is waiting, yet the ended command still counts as scripted work. The next tick finds
    // no successor and clears it, so 2 steps and 1 step take six ticks in all.
    EXPECT_TRUE(controller.HasScriptedCommands());
    controller.ExecuteCurrentCommand();
    EXPECT_FALSE(controller.HasScriptedCommands());
    EXPECT_EQ(second->completions, std::vector{true});
}

TEST_F(AIControllerTest, ForceStopEndsTheCurrentCommandOnceAndForgetsTheWaiting) {
    // Ten steps are far more than the single tick below, which only initialises, so the stop
    // always meets an unfinished command.
    const auto running = Probe(10);
    const auto waiting = Probe();
    controller.EnqueueCommand(running);
    controller.EnqueueCommand(waiting);
    controller.ExecuteCurrentCommand();
    controller.ForceStopAndClearCommands();
    // This second stop finds no current command and must not raise the completion again; the
    // single false below proves it.
    controller.ForceStopCurrentCommand();
    EXPECT_EQ(running->completions, std::vector{false});
    EXPECT_TRUE(waiting->completions.empty());
    EXPECT_FALSE(controller.HasScriptedCommands());
    // A forced stop sets both flags, while a command dropped from the waiting list keeps both
    // clear and raises no completion.
    EXPECT_EQ(running->CommandDescription(), "isComplete: True, CommandCompleted: True");
    EXPECT_EQ(waiting->CommandDescription(), "isComplete: False, CommandCompleted: False");
}

// The end handlers of a stopped command still find it current, and a stop from inside them does not stop it twice.
TEST_F(AIControllerTest, AStoppedCommandStaysCurrentWhileItsHandlersRun) {
    const auto running = Probe(10);
    std::vector<std::shared_ptr<CommandBase>> seen;
    running->OnCommandCompleted.Subscribe(&listener, [&] {
        seen.push_back(controller.CurrentCommand());
        // Stops again while the outer stop is still raising the event. The command is still
        // current here, so only a guard in the stop itself keeps this from ending it twice or
        // recursing.
        controller.ForceStopCurrentCommand();
    });
    controller.EnqueueCommand(running);
    controller.ExecuteCurrentCommand();
    controller.ForceStopCurrentCommand();
    EXPECT_EQ(seen, std::vector<std::shared_ptr<CommandBase>>{running});
    EXPECT_EQ(running->completions, std::vector{false});
    // The current command is cleared only after its handlers have returned.
    EXPECT_EQ(controller.CurrentCommand(), nullptr);
}

// A completion handler that stops the controller and queues anew, as a death does, leaves the new command running,
// whether the command it ends finished or was stopped.
TEST_F(AIControllerTest, AHandlerMayReplaceEverythingFromInsideTheEnd) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "finished");
        // With 1 step the second tick finishes the probe; with 10 it is still running when it is
        // stopped.
        const auto running = Probe(stopped ? 10 : 1);
        // Critical because the handler locks the controller before queueing it; a lower priority
        // would be refused.
        const auto replacement = Probe(1, CommandPriority::Critical);
        running->OnCommandCompleted.Subscribe(&listener, [&] {
            controller.ForceStopAndClearCommands();
            controller.CanReceiveCommands = false;
            controller.EnqueueCommand(replacement);
        });
        // Undoes the lock left by the handler of the previous round, without which the low
        // priority probe would be refused.
        controller.CanReceiveCommands = true;
        controller.EnqueueCommand(running);
        controller.ExecuteCurrentCommand();
        if (stopped)
            controller.ForceStopCurrentCommand();
        else
            controller.ExecuteCurrentCommand();
        // The code that was ending the old command must not clear the current command after the
        // handler has put a new one there.
        EXPECT_EQ(controller.CurrentCommand(), replacement);
        controller.ExecuteCurrentCommand();
        EXPECT_TRUE(replacement->HasStarted());
        // Empties the queue so that the next round's probe becomes current as soon as it is
        // queued.
        controller.ForceStopAndClearCommands();
    }
}

// A stopped animation, as a hit stops one, no longer listens for its clip's end.
TEST_F(AIControllerTest, AStoppedAnimationStopsListeningForItsEnd) {
    SceneObject& grunt = Spawn(R"({"template": "MeleeEnemy"})");
    Step();
    AIController& queue = *grunt.GetComponent<AIController>();
    // Drops whatever the enemy's own behaviour has queued, so that the animation below becomes
    // current at once.
    queue.ForceStopAndClearCommands();
    const AnimationTransition* prepare =
        GenericAnimationContainerSO::Instance().Animations.Find(GenericAnimationName::Prepare);
    ASSERT_TRUE(prepare);
    const auto play = std::make_shared<PlayAnimationCommand>(*prepare, 0.1f, 0.1f, true);
    queue.EnqueueCommand(play);
    queue.ExecuteCurrentCommand();
    const Handle<AnimationState> playing = grunt.GetComponent<AnimationComponent>()->CurrentState();
    ASSERT_TRUE(playing);
    // Makes sure the command did subscribe; otherwise the last check would pass without a stop
    // having removed anything.
    ASSERT_TRUE(playing->OnEnd.HasSubscribers());
    queue.ForceStopCurrentCommand();
    EXPECT_FALSE(playing->OnEnd.HasSubscribers());
}

// A move on an enemy without an agent fails, and the sequence still goes on to the next command.
TEST_F(AIControllerTest, ACompoundGoesOnAfterAFailureAndEndsWithItsLastCommand) {
    const auto before = Probe();
    auto move = std::make_shared<MoveToPositionCommand>(Vec3(5, 0, 5), 0.1f);
    std::vector<bool> moveEnds;
    move->OnCommandCompleted.Subscribe(&listener, [&](bool success) { moveEnds.push_back(success); });
    const auto after = Probe();
    auto compound = std::make_shared<CompoundCommand>(std::vector<std::shared_ptr<CommandBase>>{before, move, after});
    EXPECT_EQ(compound->CommandName(), "CompoundCommand(ProbeCommand, MoveToPositionCommand, ProbeCommand)");
    std::vector<bool> compoundEnds;
    compound->OnCommandCompleted.Subscribe(&listener, [&](bool success) { compoundEnds.push_back(success); });
    controller.EnqueueCommand(compound);
    // The limit of eight ticks lets a sequence that never ends fail the checks below rather than
    // hang the test.
    for (int tick = 0; tick < 8 && compoundEnds.empty(); ++tick)
        controller.ExecuteCurrentCommand();
    // Takes the errors logged on the way without judging them; the three results below decide the
    // test.
    log.TakeErrors();
    EXPECT_EQ(moveEnds, std::vector{false});
    EXPECT_EQ(after->completions, std::vector{true});
    // The compound reports true although the move reported false, so a failure in the middle does
    // not carry over into its result.
    EXPECT_EQ(compoundEnds, std::vector{true});

    auto empty = std::make_shared<CompoundCommand>();
    // The ended compound is still current for one tick. This tick clears it, so that the empty one
    // becomes current when queued.
    controller.ExecuteCurrentCommand();
    controller.EnqueueCommand(empty);
    controller.ExecuteCurrentCommand();
    // With nothing to run, the initialising tick already marks it complete, but its completion is
    // raised only by the following tick.
    EXPECT_TRUE(empty->IsComplete());
    EXPECT_FALSE(empty->CommandCompleted());
    controller.ExecuteCurrentCommand();
    EXPECT_TRUE(empty->CommandCompleted());
}

TEST_F(AIControllerTest, AMissingAnimationEndsWithSuccess) {
    auto animation = std::make_shared<PlayAnimationCommand>(AnimationTransition{}, 0.25f, 0.25f, true);
    std::vector<bool> ends;
    animation->OnCommandCompleted.Subscribe(&listener, [&](bool success) { ends.push_back(success); });
    controller.EnqueueCommand(animation);
    controller.ExecuteCurrentCommand();
    controller.ExecuteCurrentCommand();
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
    // The missing clip shows up as one logged error, not as a failure, so handlers waiting for the
    // end are still called with true.
    EXPECT_EQ(ends, std::vector{true});
}

/// An enemy on open ground whose queue is ticked every frame, as its graph does.
class CommandTimingTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    CommandTimingTest() {
        SceneObject& ground = Scenes().Create("Ground");
        ground.SetLayer(Layer::Named("Ground"));
        ground.SetLocalTransform({{0, -1, 0}, kIdentity, {60, 2, 60}});
        ground.AddComponent<BoxCollider>();
        framesPerSecond = GetParam();
        Step();
        // Subscribed after the first step, so the queue is ticked only once the controller accepts
        // commands.
        World::On(Phase::Update).Subscribe(&listener, [this] { enemy.ExecuteCurrentCommand(); });
    }

    AIController& enemy =
        *Spawn(R"({"components": {"AIController": {}, "NavigationAgent": {}}})").GetComponent<AIController>();
};

TEST_P(CommandTimingTest, TurningAndWalkingFollowGameTimeAndStopInAPause) {
    auto turn = std::make_shared<RotateTowardsCommand>(-kForward, 300, 5);
    enemy.EnqueueCommand(turn);
    // The turn gets 0.3 s before the pause and 0.4 s after it. It must need more than the first
    // part and no more than 0.7 s in all, with the paused second adding nothing.
    Run(0.3f);
    EXPECT_FALSE(turn->CommandCompleted());
    const Quat halfway = enemy.Owner().Rotation();
    Time::SetScale(0);
    Run(1);
    // Compared exactly, so even a slight drift during the pause fails.
    EXPECT_EQ(enemy.Owner().Rotation(), halfway);
    Time::SetScale(1);
    Run(0.4f);
    EXPECT_TRUE(turn->CommandCompleted());

    auto walk = std::make_shared<MoveToPositionCommand>(Vec3(0, 0, 8), 0.1f);
    enemy.EnqueueCommand(walk);
    EXPECT_TRUE(RunUntil([&] { return walk->CommandCompleted(); }, 10));
    EXPECT_THAT(enemy.Owner().Position(), IsNear(Vec3(0, 0, 8), 0.15f));
}

// 0.3 s is 9 frames at 30 a second and 36 at 120, so a turn by a fixed amount per frame would go
// four times as far at the higher rate.
INSTANTIATE_TEST_SUITE_P(FrameRates, CommandTimingTest, testing::Values(30, 120));

} // namespace
} // namespace varnel
