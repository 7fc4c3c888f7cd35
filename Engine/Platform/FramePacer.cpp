/*
 * Moves a due time on by one period per call, sleeps until then and returns the seconds since the
 * previous call.
 */
#include "Engine/Platform/FramePacer.h"

#include <thread>

namespace varnel {

FramePacer::FramePacer()
    : FramePacer(Timing{.now = [] { return Clock::now(); },
                        .sleepUntil = [](Clock::time_point due) { std::this_thread::sleep_until(due); }}) {}

FramePacer::FramePacer(Timing timing) : _timing(std::move(timing)), _last(_timing.now()), _due(_last) {}

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
        // Counted from the last due time, not from waking: at 100 frames per second, a sleep due
        // at 10 ms that ends at 12 is still followed by one due at 20.
        _due += period;
        if (const Clock::time_point now = _timing.now(); _due < now)
            _due = now;
        else
            _timing.sleepUntil(_due);
    }
    const Clock::time_point now = _timing.now();
    const double seconds = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return seconds;
}

} // namespace varnel
