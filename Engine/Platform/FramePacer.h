#pragma once

#include <chrono>

namespace varnel {

/// Keeps a real-time loop to a frame rate by sleeping, not spinning, and measures how long each frame really took.
class FramePacer {
public:
    /// Sleeps until the next frame is due at `framesPerSecond` (none when 0 or less), then returns the seconds since
    /// the previous call. A frame that ran late moves the schedule instead of being made up by short frames.
    double WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

} // namespace varnel
