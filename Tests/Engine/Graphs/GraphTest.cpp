/*
 * Runs a state machine and a behaviour tree, both written as JSON, on spawned graph owners and
 * checks where time, events and variables lead them. Each test first restarts the world with an
 * asset named TestGraph, then spawns owners that look it up by that name, so Restart has to come
 * before SpawnOwner. Owners share the asset, but each has a blackboard of its own.
 */
#include "Engine/Graphs/StateMachine.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class GraphTest : public WorldTest {
protected:
    GraphOwner& SpawnOwner() {
        return *Spawn(R"({"components": {"GraphOwner": {"graph": "TestGraph"}}})").GetComponent<GraphOwner>();
    }
};

TEST_F(GraphTest, NestedMachinesFollowEventsTimeAndTheirOwnBlackboard) {
    // The inner machine of Alive ends when Walk has waited its second. Only then does the
    // transition to Retired, which names no event, fire. The "@pause" of Rest is read from the
    // owner's blackboard.
    Restart(R"([{"$type": "StateMachine", "$name": "TestGraph", "variables": {"pause": 1.0},
        "fromAnyState": [{"to": "Dead", "event": "Die"}],
        "states": {
          "Alive": {"$type": "SubGraphState", "transitions": [{"to": "Retired"}],
            "onExit": [{"$type": "SetVariable", "variable": "left"}],
            "graph": {"$type": "StateMachine", "states": {
              "Rest": {"$type": "ActionState", "actions": [{"$type": "Wait", "seconds": "@pause"}], "transitions": [{"to": "Walk"}]},
              "Walk": {"$type": "ActionState", "actions": [{"$type": "Wait", "seconds": 1}]}}}},
          "Dead": {"transitions": [{"to": "Alive", "event": "Revive"}]},
          "Retired": {}}}])");
    GraphOwner& quick = SpawnOwner();
    GraphOwner& slow = SpawnOwner();
    // Only this owner's wait becomes five seconds; the other keeps the asset's value of one.
    slow.GetBlackboard().Set("pause", 5.0f);

    Run(1.5f);
    // CurrentState reports the innermost state, so the name is Walk and not Alive.
    EXPECT_EQ(quick.CurrentState()->Name(), "Walk");
    EXPECT_EQ(slow.CurrentState()->Name(), "Rest");

    // Both events are sent between two frames and must be handled in order. Leaving Alive runs its
    // onExit action, and coming back starts the inner machine again at Rest.
    slow.SendEvent("Die");
    slow.SendEvent("Revive");
    Run(1);
    // After 2.5 seconds in all, the quick owner has spent one second in Rest and one in Walk, so
    // its inner machine is done.
    EXPECT_EQ(quick.CurrentState()->Name(), "Retired");
    EXPECT_EQ(slow.CurrentState()->Name(), "Rest");
    EXPECT_TRUE(slow.GetBlackboard().Get<bool>("left"));
}

TEST_F(GraphTest, ADynamicSelectorInterruptsItsRunningBranch) {
    Restart(
        R"([{"$type": "BehaviourTree", "$name": "TestGraph", "root": {"$type": "Selector", "dynamic": true, "children": [
        {"$type": "If", "when": [{"$type": "CheckVariable", "variable": "alarmed"}]},
        {"$type": "Sequence", "children": [
          {"$type": "Do", "action": {"$type": "Wait", "seconds": 1}},
          {"$type": "Do", "action": {"$type": "SetVariable", "variable": "slept"}}]}]}}])");
    Blackboard& board = SpawnOwner().GetBlackboard();
    // The wait of one second is broken off at 0.8. A dynamic selector checks its earlier children
    // again while a later one runs, so one step with the alarm set is enough.
    Run(0.8f);
    board.Set("alarmed", true);
    Step();
    board.Set("alarmed", false);

    // Had the first wait gone on, 1.6 seconds would have passed and slept would be set. The wait
    // starts anew, so it ends in the next 0.4 seconds instead.
    Run(0.8f);
    EXPECT_FALSE(board.Get<bool>("slept"));
    Run(0.4f);
    EXPECT_TRUE(board.Get<bool>("slept"));
}

} // namespace
} // namespace varnel
