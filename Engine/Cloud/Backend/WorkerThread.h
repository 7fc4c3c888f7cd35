#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace varnel {

/// One background thread that runs jobs in the order they were posted. Ending it runs what is still queued first,
/// so that work already asked for (a write, say) is not lost.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// A job that throws is logged as an error, and the thread goes on.
    void Post(std::function<void()> job);

private:
    void Loop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _isEnding = false;
    std::thread _thread;
};

} // namespace varnel
