/*
 * Drives FramePacer with a clock moved by hand, so frame lengths are exact and no test waits in
 * real time. FakeClock lends the pacer its callbacks for reading the time and sleeping, and both
 * change the counters that the tests check. A test adds the frame's work to the clock, calls
 * WaitForNextFrame and compares the seconds it returns.
 */
#include "Engine/Platform/FramePacer.h"

#include <gmock/gmock.h>

namespace varnel {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

/// A clock that moves only when the loop works or sleeps, and counts how the pacer uses it.
struct FakeClock {
    Clock::time_point time;
    /// How late a sleep wakes, as a real one does.
    Clock::duration lateWake = 300us;
    int reads = 0;
    int sleeps = 0;

    FramePacer Pacer() {
        // Both callbacks capture this clock by address, so it must stay in place and outlive the
        // pacer.
        return FramePacer({.now =
                               [this] {
                                   ++reads;
                                   return time;
                               },
                           .sleepUntil =
                               [this](Clock::time_point due) {
                                   ++sleeps;
                                   // A due time already past must not turn the clock back.
                                   time = std::max(time, due + lateWake);
                               }});
    }
};

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

TEST(FramePacerTest, EachRateGivesEvenFramesWithOneSleepAndNoPollingAFrame) {
    constexpr int kFrames = 200;
    constexpr Clock::duration kWork = 4ms;
    for (const int framesPerSecond : {30, 60, 120}) {
        SCOPED_TRACE(framesPerSecond);
        FakeClock clock;
        FramePacer pacer = clock.Pacer();
        (void)pacer.WaitForNextFrame(framesPerSecond);
        // The wait that starts the schedule is left out of the totals below.
        clock.reads = clock.sleeps = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            clock.time += kWork;
            // Wakes are 300us late; if that entered each frame, 60 a second would give 16.967 ms
            // instead of 16.667.
            EXPECT_NEAR(pacer.WaitForNextFrame(framesPerSecond), 1.0 / framesPerSecond, 1e-6) << "frame " << frame;
        }
        EXPECT_EQ(clock.sleeps, kFrames);
        EXPECT_LE(clock.reads, 2 * kFrames) << "it waits by sleeping, not by reading the clock over and over";
    }
}

TEST(FramePacerTest, ALongFrameMovesTheScheduleInsteadOfRushingTheNextOnes) {
    constexpr int kFramesPerSecond = 60;
    constexpr double kPeriod = 1.0 / kFramesPerSecond;
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    (void)pacer.WaitForNextFrame(kFramesPerSecond);
    clock.time += 50ms;
    EXPECT_NEAR(pacer.WaitForNextFrame(kFramesPerSecond), Seconds(50ms), 1e-6) << "no sleep after a late frame";
    for (int frame = 0; frame < 5; ++frame) {
        clock.time += 2ms;
        // On the old schedule the next due time would already be past, and the first of these
        // frames would last just its 2 ms of work.
        EXPECT_NEAR(pacer.WaitForNextFrame(kFramesPerSecond), kPeriod, Seconds(clock.lateWake) + 1e-6);
    }
}

TEST(FramePacerTest, WithoutARateItNeverSleeps) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    for (const int framesPerSecond : {0, -1}) {
        clock.time += 3ms;
        EXPECT_NEAR(pacer.WaitForNextFrame(framesPerSecond), Seconds(3ms), 1e-9);
    }
    EXPECT_EQ(clock.sleeps, 0);
}

} // namespace
} // namespace varnel
