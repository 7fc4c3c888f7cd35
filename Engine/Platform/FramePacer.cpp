#include "Engine/Platform/FramePacer.h"

#include <thread>

namespace varnel {

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
        _due += period;
        const Clock::time_point now = Clock::now();
        if (_due < now)
            _due = now;
        else
            std::this_thread::sleep_until(_due);
    }
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return seconds;
}

} // namespace varnel
