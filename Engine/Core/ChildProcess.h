#pragma once

#include <functional>

namespace varnel {

/// A copy of this process that runs `body`, telling its parent of its progress one tick at a time, so that a test
/// can end a run at any moment as a crash would. Only the calling thread lives on in the copy: fork before starting
/// any background thread. The copy ends when `body` returns; the parent kills and reaps it at the latest when this
/// object ends.
class ChildProcess {
public:
    using Tick = std::function<void()>;

    explicit ChildProcess(const std::function<void(const Tick& tick)>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits until the copy has ticked that often; false when it ended before.
    bool WaitForTicks(int ticks) const;
    /// Ends the copy at once with SIGKILL and reaps it; true when it was killed rather than ended by itself.
    bool Kill();

private:
    int _pid = -1;
    int _ticks = -1; // The parent's end of the pipe.
};

} // namespace varnel
