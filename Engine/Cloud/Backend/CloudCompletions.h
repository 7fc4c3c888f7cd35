#pragma once

#include "Engine/Cloud/Backend/WorkerThread.h"
#include "Engine/Loop/World.h"
#include "Engine/Objects/Object.h"

#include <list>
#include <memory>

namespace varnel {

/// When an answer of background work reaches the main thread.
enum class Delivery {
    /// In a simulated world, a fixed number of frames after the request, waiting for the work if need be, so that a
    /// run repeats exactly. Otherwise as soon as it is ready. For quick local work.
    Repeatable,
    /// As soon as it is ready, never waiting. For work that depends on the network.
    WhenReady,
};

/// Hands the answers of background work to the main thread, in the Input phase, in the order they were asked for
/// among those due. Answers still pending when the world ends are dropped. A world service.
class CloudCompletions : public Object {
public:
    /// Frames from a request to its answer in a simulated world.
    static constexpr int kSimulatedFrames = 2;

    /// What the worker fills in: the main-thread call with its answer, and frames to hold that answer back.
    class Answer {
    public:
        void Set(std::function<void()> deliver, int extraFrames = 0);

    private:
        friend class CloudCompletions;
        std::mutex _mutex;
        std::condition_variable _ready;
        std::function<void()> _deliver;
        int _extraFrames = 0;
        bool _isSet = false;
    };

    CloudCompletions();

    /// Runs `work` on `worker`; `work` must call Set on its answer exactly once, even when it fails.
    void Run(WorkerThread& worker, Delivery delivery, std::function<void(Answer&)> work);
    /// Delivers an answer known at once, on a later frame like any other.
    void Reply(std::function<void()> deliver, int extraFrames = 0);

private:
    struct Pending {
        std::shared_ptr<Answer> answer;
        Delivery delivery;
        std::int64_t dueFrame;
    };

    void Drain();
    /// True when the pending answer was delivered; may wait for it.
    bool TryDeliver(Pending& pending, std::int64_t frame);

    std::list<Pending> _pending;
};

[[nodiscard]] inline CloudCompletions& Completions() {
    return Service<CloudCompletions>();
}

} // namespace varnel
