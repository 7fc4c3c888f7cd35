/*
 * Runs the screen fade to black, to clear and around an ad, and checks its alpha, where 1 is black
 * and 0 is clear, together with its callbacks. The callbacks write to one list as "done" or "cut",
 * so a single comparison shows which fades ended, how and in what order.
 */
#include "Scripts/UI/Overlays/ScreenFade.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScreenFadeTest : public WorldTest {
protected:
    ScreenFadeTest() {
        Spawn(R"({"template": "ScreenFade"})");
        Step();
    }

    // The name is copied into the callback, which may run long after this returns; `this` is not,
    // so the fixture must outlive the fade.
    ScreenFade::Callback Note(const std::string& name) {
        return [this, name](bool finished) { calls.push_back(name + (finished ? " done" : " cut")); };
    }

    static ScreenFade& Fade() { return ScreenFade::Instance(); }
    std::vector<std::string> calls;
};

TEST_F(ScreenFadeTest, AFadeCallsBackOnceAFrameAfterItsEnd) {
    Fade().FadeToBlack(Note("black"), 0.5f);
    Run(0.3f);
    EXPECT_GT(Fade().Alpha(), 0.3f);
    EXPECT_LT(Fade().Alpha(), 0.9f);
    // The new fade cuts the running one within the call, before another frame passes.
    Fade().FadeOut(Note("clear"), 0.2f);
    EXPECT_THAT(calls, ElementsAre("black cut"));
    Run(0.2f);
    EXPECT_EQ(Fade().Alpha(), 0);
    Step(2);
    EXPECT_THAT(calls, ElementsAre("black cut", "clear done"));
    // The screen is already clear, so the callback comes at once, without a step.
    Fade().FadeOut(Note("again"));
    EXPECT_THAT(calls, ElementsAre("black cut", "clear done", "again done"));
}

// The screen is black, and fading in: asking for black again must not leave it to go clear.
TEST_F(ScreenFadeTest, AFadeAlreadyAtItsTargetStillCutsShortAFadeTheOtherWay) {
    Fade().FadeToBlack({}, 0);
    Step(2);
    ASSERT_EQ(Fade().Alpha(), 1);
    Fade().FadeOut(Note("clear"), 10);
    ASSERT_GT(Fade().Alpha(), 0.99f);
    Fade().FadeToBlack(Note("black"));
    EXPECT_THAT(calls, ElementsAre("clear cut", "black done"));
    // Had the ten-second fade out gone on, two seconds of it would show in the alpha.
    Run(2);
    EXPECT_EQ(Fade().Alpha(), 1);
    EXPECT_THAT(calls, ElementsAre("clear cut", "black done"));
}

TEST_F(ScreenFadeTest, SettingTheAlphaWaitsForNoFadeButYieldsToOne) {
    Fade().SetAlpha(0.6f);
    EXPECT_EQ(Fade().Alpha(), 0.6f);
    Fade().FadeOut({}, 1);
    Fade().SetAlpha(0.9f);
    EXPECT_TRUE(log.Contains("Fade is running, skipping"));
    EXPECT_NE(Fade().Alpha(), 0.9f);
}

TEST_F(ScreenFadeTest, TheAdFadeHoldsBlackAndStandsStillInAPause) {
    bool blackened = false;
    Fade().ShowAdWithFade(Note("ad"), [&] { blackened = true; }, 0.5f);
    Run(0.6f);
    EXPECT_TRUE(blackened);
    EXPECT_EQ(Fade().Alpha(), 1);
    Time::SetScale(0);
    Run(5);
    EXPECT_THAT(calls, IsEmpty());
    Time::SetScale(1);
    // Only scaled time counts: 0.6 before the pause and 2.7 after it finish the whole sequence,
    // while the 5 in between add nothing.
    Run(2.7f);
    EXPECT_THAT(calls, ElementsAre("ad done"));
    EXPECT_EQ(Fade().Alpha(), 0);
}

} // namespace
} // namespace varnel
