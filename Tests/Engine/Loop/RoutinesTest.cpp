/*
 * Starts coroutines on owners and counts how far they get as frames, pauses and futures let them
 * go on. A routine runs up to its first wait inside the call that starts it, and later parts run
 * during frames. Its life is tied to the owner passed at the start. The last test checks how fixed
 * physics steps keep up with frames of any length.
 */
#include "Engine/Loop/Routines.h"

#include "Engine/Loop/Time.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoutinesTest : public WorldTest {
protected:
    Routine Count() {
        for (;; co_await NextFrame())
            ++count;
    }

    // The pause is taken by value, because a coroutine outlives the call that starts it and a
    // reference could dangle.
    Routine CountAfter(Pause pause) {
        co_await pause;
        ++count;
    }

    static Task<int> Immediate() { co_return 1; }

    static Task<int> Doubled(Future<int> future) { co_return 2 * co_await future; }

    // The many awaits complete at once. If each resumed its caller by a nested call, 200,000 of
    // them would overflow the stack.
    Routine Sum(Future<int> future) {
        for (int i = 0; i < 200'000; ++i)
            count += co_await Immediate();
        count += co_await Doubled(future);
    }

    int count = 0;
};

TEST_F(RoutinesTest, TheFirstStepRunsAtOnceAndTheRestStopWithTheOwner) {
    auto owner = std::make_unique<Object>();
    const RoutineHandle routine = StartRoutine(*owner, Count());
    EXPECT_EQ(count, 1);

    Step(2);
    owner.reset();
    Step(2);

    // One count at the start and one in each of two frames make three. The two frames after the
    // owner's end add none.
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutinesTest, OnlyRealTimeWaitsGoOnInAPause) {
    Time::SetScale(0);
    StartRoutine(listener, CountAfter(Seconds(1)));
    StartRoutine(listener, CountAfter(RealSeconds(1)));
    // At a time scale of zero these two seconds pass in real time only, so the game-time wait has
    // made no progress.
    Run(2);
    EXPECT_EQ(count, 1);

    Time::SetScale(1);
    // Just under the full second of game time the routine still waits, and one more frame
    // completes it.
    Run(0.98f);
    EXPECT_EQ(count, 1);
    Step();
    EXPECT_EQ(count, 2);
}

TEST_F(RoutinesTest, NestedTasksPassResultsAndFailuresOutwards) {
    const Future<int> good;
    const Future<int> bad;
    StartTask(listener, Sum(good));
    StartTask(listener, Sum(bad));
    // Copies of a future share one result, so resolving this one wakes the copy that Sum holds.
    good.Resolve(21);
    bad.Fail(std::make_exception_ptr(std::runtime_error("offline")));
    Step();

    // Both routines add 200,000 and the good one adds 2 * 21 = 42. The failure passes through
    // Doubled and Sum and ends in the log.
    EXPECT_EQ(count, 400'042);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("offline")));
}

TEST_F(RoutinesTest, PhysicsStepsFollowGameTimeAtAnyFrameRateAndDoNotPileUp) {
    for (const int rate : {30, 60, 120}) {
        Restart();
        framesPerSecond = rate;
        float stepped = 0;
        World::On(Phase::FixedUpdate).Subscribe(&listener, [&] { stepped += Time::Delta(); });
        Run(2);
        EXPECT_NEAR(stepped, 2, 1e-4) << rate;
        // A single frame of 30 seconds is cut to 0.1 seconds of physics; without the limit one
        // long frame would cause a burst of steps.
        world->Tick(30);
        EXPECT_NEAR(stepped, 2.1, 1e-4) << rate;
    }
}

} // namespace
} // namespace varnel
