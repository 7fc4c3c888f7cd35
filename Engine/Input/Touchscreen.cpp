/*
 * Reports gather in a queue between frames, and BeginFrame folds them into the touch list in
 * arrival order. CancelAll uses the same queue, so its touches end at the next BeginFrame.
 */
#include "Engine/Input/Touchscreen.h"

namespace varnel {

void Touchscreen::CancelAll() {
    _queue.clear();
    for (const Touch& touch : _touches)
        Queue(touch.id, TouchPhase::Cancelled, touch.position);
}

void Touchscreen::BeginFrame() {
    std::erase_if(_touches, std::mem_fn(&Touch::IsLifted));
    for (Touch& touch : _touches)
        touch = {touch.id, TouchPhase::Stationary, touch.position};

    // Refused reports move to the front in their old order and are tried again next frame.
    std::size_t waiting = 0;
    for (const Touch& report : _queue)
        if (!Apply(report))
            _queue[waiting++] = report;
    _queue.resize(waiting);
}

bool Touchscreen::Apply(const Touch& report) {
    const auto touch = std::ranges::find(_touches, report.id, &Touch::id);
    if (touch == _touches.end()) {
        if (report.phase == TouchPhase::Began)
            _touches.push_back(report);
        return true;
    }
    // Began and Ended queued together show as Began now and Ended a frame later.
    if (touch->phase == TouchPhase::Began || touch->IsLifted())
        return false;

    if (report.IsLifted())
        touch->phase = report.phase;
    else if (report.position != touch->position)
        touch->phase = TouchPhase::Moved;
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    return true;
}

} // namespace varnel
