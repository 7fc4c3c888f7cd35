#pragma once

#include "Engine/Loop/Time.h"
#include "Engine/Math/Vector.h"

namespace varnel {

/// Moves a value from a start to an end over a duration. Its owner advances it.
template <class T>
class TimedLerp {
public:
    /// Starts anew at once. A duration of 0 or less ends on the first step.
    void StartLerp(T start, T end, float totalDuration) {
        startValue = currentValue = start;
        endValue = end;
        duration = totalDuration;
        elapsedTime = 0;
        isLerping = true;
    }

    /// Once per physics step. The end value is reached exactly, on the step that reaches the duration.
    void FixedUpdate() {
        if (!isLerping)
            return;
        elapsedTime += Time::kFixedDelta;
        const float t = Progress(elapsedTime, duration);
        isLerping = t < 1;
        currentValue = isLerping ? Lerp(startValue, endValue, t) : endValue;
    }

    [[nodiscard]] T CurrentValue() const { return currentValue; }
    /// Also true before the first start.
    [[nodiscard]] bool Finished() const { return !isLerping; }

private:
    T startValue{};
    T endValue{};
    float duration = 0;
    float elapsedTime = 0;
    bool isLerping = false;
    T currentValue{};
};

using LerpWithDuration = TimedLerp<float>;
using Vector3LerpWithDuration = TimedLerp<Vec3>;

} // namespace varnel
