/*
 * Runs the swing simulator on shared variables made for the test, and follows the swing flag
 * through one round. The simulator reads the player and the ground flag from those variables and
 * writes the swing flag, so the test needs no real player controls.
 */
#include "Scripts/Development/Swing/SwingSimulator.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using SwingSimulatorTest = WorldTest;

TEST_F(SwingSimulatorTest, ItLiftsThePlayerThenHoldsAndLetsGoOfTheSwingUntilTheGround) {
    Restart(R"([{"$type": "BoolVariable", "$name": "TestSwing"}, {"$type": "BoolVariable", "$name": "TestGround"},
        {"$type": "TransformVariable", "$name": "TestPlayer"}])");
    SceneObject& player = Spawn("{}");
    Assets().Load<TransformVariable>("TestPlayer")->SetValue(player);
    const Handle<BoolVariable> swing = Assets().Load<BoolVariable>("TestSwing");
    SwingSimulator& simulator = *Spawn(R"({"components": {"SwingSimulator": {"_player": "TestPlayer",
        "_swingInputDetected": "TestSwing", "_isGrounded": "TestGround", "_startingHeight": 20,
        "_swingStartDelay": 0.5, "_swingDuration": 1, "_nextSwingTime": 0.5}}})")
                                     .GetComponent<SwingSimulator>();

    simulator.PlaySimulation();
    // A second call during a running simulation must change neither the height nor the timing
    // checked below.
    simulator.PlaySimulation();
    EXPECT_FLOAT_EQ(player.Position().y, 20);
    // The swing is due from 0.5 s to 1.5 s, and the checks fall at 0.4, 0.9 and 1.9 s.
    Run(0.4f);
    EXPECT_FALSE(swing->Value());
    Run(0.5f);
    EXPECT_TRUE(swing->Value());
    Run(1);
    EXPECT_FALSE(swing->Value());

    // On the ground by the next round: no more swings.
    Assets().Load<BoolVariable>("TestGround")->SetValue(true);
    // The next round is due at 2.0 s and this run ends at 2.9 s, when a swing of 1 s begun in that
    // round would still be held.
    Run(1);
    EXPECT_FALSE(swing->Value());
    EXPECT_FALSE(simulator.IsSimulating());
    EXPECT_TRUE(log.Contains("Grounded, stopping simulation"));
}

} // namespace
} // namespace varnel
