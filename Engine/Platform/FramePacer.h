#pragma once

#include <chrono>
#include <functional>

namespace varnel {

/// Keeps a real-time loop to a frame rate by sleeping, not spinning, and measures how long each frame really took.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Where the pacer reads the time and waits.
    struct Timing {
        std::function<Clock::time_point()> now;
        /// Returns at `due` or a little after; it must not wait by polling `now`.
        std::function<void(Clock::time_point due)> sleepUntil;
    };

    /// On the system's steady clock.
    FramePacer();
    explicit FramePacer(Timing timing);

    /// Sleeps until the next frame is due at `framesPerSecond` (none when 0 or less), then returns the seconds since
    /// the previous call. Frames are due at whole periods from the first, so a sleep that wakes late is not added
    /// to the next frame; a frame that ran later than its successor was due moves the schedule instead of being made
    /// up by short frames.
    double WaitForNextFrame(int framesPerSecond);

private:
    Timing _timing;
    Clock::time_point _last;
    Clock::time_point _due;
};

} // namespace varnel
