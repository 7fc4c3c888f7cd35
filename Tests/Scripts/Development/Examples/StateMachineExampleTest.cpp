/*
 * Tests two state machines: one in code that a mouse click switches between idling and walking,
 * and one built from a graph asset whose state ends on a timeout. Both are advanced by frames and
 * checked by the name of the current state. The log shows how often states were set up, entered or
 * left.
 */
#include "Scripts/Development/Examples/StateMachineExample.h"

#include "Engine/Input/Input.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using StateMachineExampleTest = WorldTest;

TEST_F(StateMachineExampleTest, AClickWalksAndTheNextStandsStill) {
    const Handle<StateMachineExample> machine =
        Spawn(R"({"components": {"StateMachineExample": {}}})").GetComponent<StateMachineExample>();
    EXPECT_EQ(machine->CurrentState().Name(), "Idle");
    EXPECT_TRUE(log.Contains("OnEnterState: Idle"));
    // Each pass is one full click; the button must come up again before the next press can count
    // as new.
    for (const std::string_view expected : {"Walk", "Idle"}) {
        Input().SetMouseButton(0, true);
        Step();
        Input().SetMouseButton(0, false);
        Step();
        EXPECT_EQ(machine->CurrentState().Name(), expected);
    }
    EXPECT_EQ(log.Count("Mouse was Clicked"), 2);
    EXPECT_EQ(log.Count("OnExitState: Walk"), 1);
}

TEST_F(StateMachineExampleTest, TheSampleStateFinishesAfterItsTimeoutCountedAfreshOnEachEntry) {
    Restart(R"([{"$type": "StateMachine", "$name": "SampleGraph", "states": {
        "Sample": {"$type": "SampleState", "timeout": 0.5, "transitions": [{"to": "Rest", "finished": true}]},
        "Rest": {"transitions": [{"to": "Sample", "event": "Again"}]}}}])");
    GraphOwner& graph =
        *Spawn(R"({"components": {"GraphOwner": {"graph": "SampleGraph"}}})").GetComponent<GraphOwner>();
    // The checks fall at 0.3 s and 0.7 s, either side of the 0.5 s timeout. Time carried over from
    // the first entry would end the second before its 0.3 s check.
    for (int entry = 0; entry < 2; ++entry) {
        Run(0.3f);
        EXPECT_EQ(graph.CurrentState()->Name(), "Sample");
        Run(0.4f);
        EXPECT_EQ(graph.CurrentState()->Name(), "Rest");
        graph.SendEvent("Again");
        Step();
    }
    // Setting up happens once for the state, while leaving it happens on both entries.
    EXPECT_EQ(log.Count("Init"), 1);
    EXPECT_EQ(log.Count("Exit"), 2);
}

} // namespace
} // namespace varnel
