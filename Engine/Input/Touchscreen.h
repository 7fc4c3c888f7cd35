#pragma once

#include "Engine/Math/Vector.h"

#include <span>
#include <vector>

namespace varnel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position; ///< Pixels from the bottom left.
    Vec2 delta;    ///< Movement during this frame.

    [[nodiscard]] bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Turns finger reports into one list of touches a frame. Every touch shows as Began for a frame and as lifted for a
/// later one, so a tap shorter than a frame is not lost.
class Touchscreen {
public:
    void Queue(int id, TouchPhase phase, Vec2 position) { _queue.push_back({id, phase, position}); }
    void CancelAll();
    void BeginFrame();

    /// In the order they began.
    [[nodiscard]] std::span<const Touch> Touches() const { return _touches; }

private:
    /// False when the report has to wait for the next frame.
    bool Apply(const Touch& report);

    std::vector<Touch> _queue;
    std::vector<Touch> _touches;
};

} // namespace varnel
