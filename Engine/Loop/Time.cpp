/*
 * Each frame BeginFrame advances real and game time; BeginStepIfDue is then called until it
 * returns false, with EndStep after each true, so that physics steps catch up with game time.
 */
#include "Engine/Loop/Time.h"

#include "Engine/Math/Scalar.h"

namespace varnel {

void Clock::BeginFrame(double realSeconds) {
    const double seconds = std::clamp(realSeconds, 0.0, kLongestFrame);
    ++frame;
    // Real time takes the whole frame: at scale 1, a frame of 0.5 s adds 0.5 here but 0.1 to game
    // time, which is five steps.
    realNow += realSeconds;
    now += seconds * scale;
    realDelta = static_cast<float>(seconds);
    delta = static_cast<float>(seconds * scale);
}

bool Clock::BeginStepIfDue() {
    // Sums of frame times fall a hair short of the step boundaries that they should land on.
    constexpr double kTolerance = 1e-7;
    isInStep = StepTime() + kStep <= now + kTolerance;
    if (isInStep)
        ++steps;
    return isInStep;
}

void Time::SetScale(float scale) {
    constexpr float kFastest = 100;
    Service<Clock>().scale = Clamp(scale, 0, kFastest);
}

float Time::StepFraction() {
    const Clock& clock = Service<Clock>();
    // At 0.05 s with two steps done, this gives 0.5.
    return Clamp01(static_cast<float>((clock.now - clock.StepTime()) / Clock::kStep));
}

std::chrono::system_clock::time_point Time::Calendar() {
    const std::chrono::duration<double> elapsed(Service<Clock>().realNow);
    return World::Options().startedAt + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

} // namespace varnel
