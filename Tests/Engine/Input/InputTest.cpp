/*
 * Feeds raw key, mouse, stick and touch changes into the input service and checks what the game
 * sees after each frame. Changes are queued by the setters and become visible with the next Step,
 * so a test sets first, steps and then asks. Presses, releases and touch phases last for one
 * frame, which is why several changes within a frame must not cancel each other out.
 */
#include "Engine/Input/Input.h"

#include "Engine/Input/InputActionAsset.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using InputTest = WorldTest;

TEST_F(InputTest, TapWithinOneFrameIsSeenAsPressAndRelease) {
    Input().SetKey("space", true);
    Input().SetKey("space", false);
    // A key name that is not known is refused by the return value, without an error.
    EXPECT_FALSE(Input().SetKey("spacebar", true));
    Step();
    EXPECT_TRUE(Input().WasPressed("<Keyboard>/space") && Input().WasReleased("<Keyboard>/space"));
    EXPECT_FALSE(Input().IsHeld("<Keyboard>/space"));
    Step();
    // The press belongs to one frame and is gone in the next.
    EXPECT_FALSE(Input().WasPressed("<Keyboard>/space"));
}

TEST_F(InputTest, StrongestPadCountsUntilItIsUnplugged) {
    const Control stick = *Control::FromPath("<Gamepad>/leftStick");
    // All three pads drive the same stick. The last argument is the pad's number, under which it
    // is unplugged below.
    Input().SetStick(stick, {1, 0}, 1);
    Input().SetStick(stick, {0, 0.525f}, 2);
    Input().SetStick(stick, {0.1f, 0}, 3);
    // A raw 0.525 reads as 0.5 and 0.1 as zero: small tilts count as none and the rest is
    // rescaled.
    const std::array expected{Vec2(1, 0), Vec2(0, 0.5f), Vec2()};
    for (int pad = 1; pad <= 3; ++pad) {
        Step();
        EXPECT_THAT(Input().Value(stick), IsNear(expected[pad - 1], 0.001f));
        // Unplugging the strongest pad lets the next one count: pad 1 with a length of 1, then pad
        // 2 with 0.5, then pad 3 with nothing.
        Input().DisconnectGamepad(pad);
    }
}

TEST_F(InputTest, DoubleClickWithinOneFrameIsTwoWholeTouches) {
    for (const Vec2 position : {Vec2(10, 20), Vec2(30, 40)}) {
        Input().MoveMouse(position);
        Input().SetMouseButton(0, true);
        Input().SetMouseButton(0, false);
    }
    std::vector<std::pair<TouchPhase, float>> seen;
    // Each frame shows one phase, so the two clicks take four frames. The first touch must also
    // end at 10, although the mouse was already at 30 before the first frame.
    for (Step(); !Input().Touches().empty(); Step())
        seen.emplace_back(Input().Touches()[0].phase, Input().Touches()[0].position.x);
    using enum TouchPhase;
    using testing::Pair;
    EXPECT_THAT(seen, ElementsAre(Pair(Began, 10), Pair(Ended, 10), Pair(Began, 30), Pair(Ended, 30)));
}

TEST_F(InputTest, LosingFocusReleasesKeysAndCancelsTouches) {
    Input().SetKey("w", true);
    Input().SetTouch(1, TouchPhase::Began, {5, 5});
    Step();
    // W is held since an earlier frame, while E goes down in the same frame as the release.
    // Neither may stay stuck.
    Input().SetKey("e", true);
    Input().ReleaseAll();
    Step();
    EXPECT_FALSE(Input().IsHeld("<Keyboard>/w") || Input().IsHeld("<Keyboard>/e"));
    // The touch ends as cancelled and not as ended, so that it does not count as a tap.
    EXPECT_EQ(Input().Touches()[0].phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, UnknownBindingIsAContentError) {
    // Creating the asset is what reports the fault. The error goes to the log and is not thrown,
    // so the result can be ignored.
    std::ignore = Assets().Create<InputActionAsset>(
        Json::Parse(R"({"maps": {"Play": {"actions": {"Jump": {"bindings": ["<Keyboard>/spacebar"]}}}}})"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no control \"<Keyboard>/spacebar\"")));
}

} // namespace
} // namespace varnel
