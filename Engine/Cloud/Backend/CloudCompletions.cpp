/*
 * Carries answers from worker threads to the main thread. Run and Reply append an entry with a due
 * frame, Set fills its Answer, and Drain hands over the entries that are both due and set. An
 * Answer's mutex guards what the two threads share; the pending list has no lock, so Run and Reply
 * belong on the main thread.
 */
#include "Engine/Cloud/Backend/CloudCompletions.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"

#include <utility>

namespace varnel {

void CloudCompletions::Answer::Set(std::function<void()> deliver, int extraFrames) {
    {
        const std::lock_guard lock(_mutex);
        _deliver = std::move(deliver);
        _extraFrames = extraFrames;
        _isSet = true;
    }
    _ready.notify_all();
}

CloudCompletions::CloudCompletions() {
    World::On(Phase::Input).Subscribe(this, &CloudCompletions::Drain);
}

void CloudCompletions::Run(WorkerThread& worker, Delivery delivery, std::function<void(Answer&)> work) {
    auto answer = std::make_shared<Answer>();
    const bool isPinned = delivery == Delivery::Repeatable && World::Options().isSimulated;
    _pending.push_back({answer, delivery, Time::Frame() + (isPinned ? kSimulatedFrames : 1)});
    // The job holds its own share of the answer, so Set can still write to it after the pending
    // list is gone.
    worker.Post([answer, work = std::move(work)] { work(*answer); });
}

void CloudCompletions::Reply(std::function<void()> deliver, int extraFrames) {
    auto answer = std::make_shared<Answer>();
    answer->Set(std::move(deliver), extraFrames);
    const int frames = World::Options().isSimulated ? kSimulatedFrames : 1;
    _pending.push_back({answer, Delivery::Repeatable, Time::Frame() + frames});
}

void CloudCompletions::Drain() {
    const std::int64_t frame = Time::Frame();
    // Answers delivered here may ask for more; those are due on later frames.
    for (auto pending = _pending.begin(); pending != _pending.end();) {
        if (TryDeliver(*pending, frame)) {
            // Taken out of the list before it is called, so an answer that throws is not delivered
            // twice. A std::list keeps `pending` valid while the call appends new entries.
            std::function<void()> deliver = std::move(pending->answer->_deliver);
            pending = _pending.erase(pending);
            try {
                deliver();
            } catch (const std::exception& error) {
                Log::Error("A cloud answer failed: {}", error.what());
            }
        } else {
            ++pending;
        }
    }
}

bool CloudCompletions::TryDeliver(Pending& pending, std::int64_t frame) {
    if (frame < pending.dueFrame)
        return false;
    Answer& answer = *pending.answer;
    std::unique_lock lock(answer._mutex);
    const bool mayWait = pending.delivery == Delivery::Repeatable && World::Options().isSimulated;
    if (mayWait)
        answer._ready.wait(lock, [&] { return answer._isSet; });
    if (!answer._isSet)
        return false;
    // The hold counts from the frame that found the answer set, and is zeroed so that it applies
    // once: found on frame 12 with 3 extra, it goes out on 15.
    if (answer._extraFrames > 0) {
        pending.dueFrame = frame + std::exchange(answer._extraFrames, 0);
        return false;
    }
    return true;
}

} // namespace varnel
