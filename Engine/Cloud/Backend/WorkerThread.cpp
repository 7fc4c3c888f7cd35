/*
 * Runs posted jobs one at a time on a thread that sleeps while the queue is empty.
 */
#include "Engine/Cloud/Backend/WorkerThread.h"

#include "Engine/Core/Log.h"

#include <exception>

namespace varnel {

// The thread may enter Loop before this constructor ends, so _thread must stay declared after the
// mutex, condition and queue that Loop uses.
WorkerThread::WorkerThread() : _thread([this] { Loop(); }) {}

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard lock(_mutex);
        _isEnding = true;
    }
    _wake.notify_one();
    _thread.join();
}

void WorkerThread::Post(std::function<void()> job) {
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkerThread::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _isEnding || !_jobs.empty(); });
            if (_jobs.empty())
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // The lock is released by now, so a job may itself call Post, and other posters need not
        // wait for it to finish.
        try {
            job();
        } catch (const std::exception& error) {
            Log::Error("A background job failed: {}", error.what());
        }
    }
}

} // namespace varnel
