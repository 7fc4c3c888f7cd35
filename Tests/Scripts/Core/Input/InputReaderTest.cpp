/*
 * Feeds simulated keys, sticks and pad buttons into the engine's input, runs a frame and reads the
 * variable assets and events through which InputReader passes them on. Input has to be set before
 * Step, and variables are read after it.
 */
#include "Scripts/Core/Input/InputReader.h"

#include "Engine/Input/Input.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class InputReaderTest : public WorldTest {
protected:
    static bool Flag(std::string_view name) { return Assets().Load<BoolVariable>(name)->Value(); }
    static Vec3 Direction(std::string_view name) { return Assets().Load<Vector3Variable>(name)->Value(); }

    // Fetched while the fixture is built, so the reader exists before a test sets its first input,
    // even in tests that do not mention it.
    InputReader& reader = InputReader::Instance();
};

TEST_F(InputReaderTest, KeysAndSticksReachTheVariablesAndReturnToRest) {
    Input().SetKey("w", true);
    Input().SetKey("d", true);
    Input().SetStick("rightStick", {0, 1});
    Step();
    // W and D together give (1, 0, 1), shortened to length 1. The left input lies in the ground
    // plane, while the right stick keeps its y as up.
    EXPECT_THAT(Direction("DirectionalInputRaw"), IsNear(Normalized(Vec3(1, 0, 1))));
    EXPECT_THAT(Direction("RightStickInput"), IsNear(kUp));
    EXPECT_TRUE(Flag("DirectionalInputDetected") && Flag("RightStickInputDetected"));

    Input().ReleaseAll();
    Step();
    EXPECT_THAT(Direction("DirectionalInputRaw"), IsNear(kZero));
    EXPECT_EQ(Assets().Load<FloatVariable>("DirectionalInputMagnitude")->Value(), 0);
    EXPECT_FALSE(Flag("DirectionalInputDetected") || Flag("RightStickInputDetected"));
}

TEST_F(InputReaderTest, SouthButtonJumpsAndSwingsAndTheKeyKeepsTheSwingHeld) {
    std::string events;
    reader.JumpEvent.Subscribe(&listener, [&] { events += "jump "; });
    reader.JumpCancelledEvent.Subscribe(&listener, [&] { events += "cancel"; });
    Input().SetPadButton("buttonSouth", true);
    Step();
    EXPECT_TRUE(Flag("SwingInputDetected"));

    // The key goes down before the button comes up, so the swing stays held across the change. The
    // jump is tied to the button and is cancelled.
    Input().SetKey("e", true);
    Input().SetPadButton("buttonSouth", false);
    Step();
    EXPECT_TRUE(Flag("SwingInputDetected"));
    EXPECT_EQ(events, "jump cancel");
}

TEST_F(InputReaderTest, TapsShorterThanAFrameSetTheirTriggers) {
    for (const auto& [key, trigger] :
         {std::pair{"k", "AttackTrigger"}, {"n", "SkillTrigger"}, {"l", "SwingSkillTrigger"}}) {
        // Pressed and released before the frame runs: looking at the key's state during the frame
        // would miss it, so the press itself must set the trigger.
        Input().SetKey(key, true);
        Input().SetKey(key, false);
        Step();
        EXPECT_TRUE(Flag(trigger)) << trigger;
    }
}

TEST_F(InputReaderTest, EnablingAgainPicksUpAHeldStickButNotAHeldButton) {
    Input().SetStick("leftStick", {1, 0});
    Input().SetKey("z", true);
    Step();
    EXPECT_TRUE(Flag("GrappleInputDetected"));
    reader.OnDisable();
    EXPECT_FALSE(Flag("DirectionalInputDetected"));

    // Stick and key are both still held. The stick's value is read afresh, but the grapple needs a
    // new press.
    reader.OnEnable();
    Step();
    EXPECT_THAT(Direction("DirectionalInputRaw"), IsNear(kRight));
    EXPECT_FALSE(Flag("GrappleInputDetected"));
}

} // namespace
} // namespace varnel
