/*
 * Plays tweens for set times and checks the value, the callbacks and the object's pose midway and
 * past the end. MoveValue animates the fixture's value and Note appends a word to trace, so trace
 * shows which callbacks ran and in what order. MoveValue's tweens belong to listener, so
 * KillTweens(listener) ends them.
 */
#include "Engine/Loop/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class TweenTest : public WorldTest {
protected:
    Tween MoveValue(float to, float seconds) {
        return TweenValue(
                   listener, [this] { return value; }, [this](float v) { value = v; }, to, seconds)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(const std::string& word) {
        return [this, word] { trace += word; };
    }

    float value = 0;
    std::string trace;
};

TEST_F(TweenTest, SequencePartsStartFromWhatTheLastLeftAndEndExactly) {
    SceneObject& object = Spawn("{}");
    const Tween sequence = Tween::Sequence(listener)
                               .Append(MoveValue(10, 1))
                               .AppendInterval(0.5f)
                               .AppendCallback(Note("a"))
                               .Join(MoveValue(0, 1))
                               .Join(TweenShakePosition(object, 0.5f, {.strength = 10}))
                               .AppendCallback(Note("b"))
                               .OnComplete(Note("c"));
    // The move fills 0 to 1 s and the interval 1 to 1.5 s; from there Join starts the move back
    // and the shake together with callback a. At 1.4 s nothing has been noted, and at 1.7 s the
    // move back is 0.2 s in, at 10 - 2 = 8.
    Run(1.4f);
    EXPECT_EQ(std::pair(value, trace), std::pair(10.0f, std::string()));
    Run(0.3f);
    EXPECT_NEAR(value, 8, 0.01f);
    EXPECT_NE(object.LocalPosition(), kZero);
    Run(1);
    EXPECT_EQ(std::pair(value, trace), std::pair(0.0f, std::string("abc")));
    EXPECT_EQ(object.LocalPosition(), kZero);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, OnlyRealTimeTweensPlayInAPauseAndAYoyoComesHome) {
    Time::SetScale(0);
    Tween::Sequence(listener).OnComplete(Note("game"));
    MoveValue(4, 0.2f).SetLoops(2, LoopType::Yoyo).UseRealTime().OnComplete(Note("real"));
    // At 0.3 s the way out (0.2 s) is over and the way back is half done: 4 / 2 = 2.
    Run(0.3f);
    EXPECT_NEAR(value, 2, 0.01f);
    Run(0.2f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(trace, "real");
}

TEST_F(TweenTest, NothingRunsOnceKilledOrOnceTheTargetIsGone) {
    SceneObject& doomed = Spawn("{}");
    // The first callback destroys the sequence's own target, after which neither the next callback
    // nor OnComplete may run.
    Tween::Sequence(doomed)
        .AppendCallback([&] { doomed.DestroyNow(); })
        .AppendCallback(Note("a"))
        .OnComplete(Note("b"));
    MoveValue(1, 0.1f).OnComplete(Note("c"));
    KillTweens(listener);
    Run(1);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, APathFacesWhereItGoes) {
    SceneObject& object = Spawn("{}");
    TweenPath(object, {{0, 4, 0}, {6, 4, 0}, {6, 0, 0}, 10, 0.1f}, 1).SetEase(Ease::InOutSine);
    Run(0.5f);
    // Halfway along a cubic Bezier curve from the origin, x is (3 * 6 + 6) / 8 = 3 and y is (3 * 4
    // + 3 * 4) / 8 = 3. The curve runs along +x there, so that is where the object must face.
    EXPECT_THAT(object.Position(), IsNear(Vec3(3, 3, 0), 0.05f));
    EXPECT_GT(object.Forward().x, 0.9f);
    Run(1);
    EXPECT_THAT(object.Position(), IsNear({6, 0, 0}));
}

} // namespace
} // namespace varnel
