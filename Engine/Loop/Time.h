#pragma once

#include "Engine/Loop/World.h"

namespace varnel {

/// The world's time, advanced only by World::Tick. Game code reads it through Time.
struct Clock {
    static constexpr double kStep = 0.02;
    /// A longer frame slows the game down, so that catching up on physics cannot make the next frame longer still.
    static constexpr double kLongestFrame = 0.1;

    void BeginFrame(double realSeconds);
    bool BeginStepIfDue();
    void EndStep() { isInStep = false; }
    [[nodiscard]] double StepTime() const { return static_cast<double>(steps) * kStep; }

    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    std::int64_t steps = 0;
    bool isInStep = false;
};

/// Seconds. Game time follows the time scale and stands still in a pause; real time does not.
namespace Time {

inline constexpr float kFixedDelta = static_cast<float>(Clock::kStep);

/// Game time at the start of this frame, or of this physics step inside one.
inline float Now() {
    const Clock& clock = Service<Clock>();
    return static_cast<float>(clock.isInStep ? clock.StepTime() : clock.now);
}

/// The frame's game time; inside a physics step, the step's.
inline float Delta() {
    const Clock& clock = Service<Clock>();
    return clock.isInStep ? kFixedDelta : clock.delta;
}

inline float RealNow() {
    return static_cast<float>(Service<Clock>().realNow);
}
inline float RealDelta() {
    return Service<Clock>().realDelta;
}
inline std::int64_t Frame() {
    return Service<Clock>().frame;
}
inline bool IsInPhysicsStep() {
    return Service<Clock>().isInStep;
}

inline float Scale() {
    return Service<Clock>().scale;
}
/// Takes effect from the next frame. 0 pauses; less counts as 0.
void SetScale(float scale);

/// How far the frame lies beyond the last physics step, in 0..1 of a step.
float StepFraction();
std::chrono::system_clock::time_point Calendar();

} // namespace Time
} // namespace varnel
