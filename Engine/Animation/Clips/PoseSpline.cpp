/*
 * Turns key poses into one curve per channel and evaluates them. The constructor converts the
 * poses and works out the slopes at the keys once. Sample finds the knots on either side of a
 * time, weighs their values and slopes by the ease of the later one, and converts the result back
 * to a pose.
 */
#include "Engine/Animation/Clips/PoseSpline.h"

namespace varnel {
namespace {

/// The weights of a cubic segment: of the way covered, and of the slopes at its two ends.
struct CubicWeights {
    float covered;
    float startSlope = 0;
    float endSlope = 0;
};

// Only Smooth uses the slopes; at t = 0.5 it gives 0.5, 0.125 and -0.125. The other eases leave
// both slope weights at 0.
CubicWeights Weigh(KeyEase ease, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
    case KeyEase::Smooth: return {SmoothStep(t), t * left * left, -t * t * left};
    case KeyEase::Linear: break;
    case KeyEase::In: return {t * t};
    case KeyEase::Out: return {1 - left * left * left};
    // Peaks at about 1.1 near t = 0.58 and returns to exactly 1 at the end.
    case KeyEase::Overshoot: return {1 - left * left * ((kOvershoot + 1) * left - kOvershoot)};
    }
    return {t};
}

} // namespace

PoseSpline::PoseSpline(std::span<const Key> keys, bool isClosed) {
    for (const Key& key : keys)
        _knots.push_back({key.time, key.ease, ToChannels(key.pose)});
    // The first and last knots keep slopes of 0, so an open spline starts and ends at rest under
    // Smooth.
    for (std::size_t i = 1; i + 1 < _knots.size(); ++i)
        _knots[i].slopes = SlopesBetween(i - 1, i);
    if (isClosed && _knots.size() > 1)
        _knots.front().slopes = _knots.back().slopes = SlopesBetween(_knots.size() - 2, 0);
}

// The harmonic mean of the two paces, and 0 at a turning point: a held joint stays still and no knee bends backward.
PoseChannels PoseSpline::SlopesBetween(std::size_t segmentBefore, std::size_t segmentAfter) const {
    const auto pace = [&](std::size_t segment, std::size_t channel) {
        const Knot& from = _knots[segment];
        const Knot& to = _knots[segment + 1];
        return (to.values[channel] - from.values[channel]) / (to.time - from.time);
    };
    PoseChannels slopes{};
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        const float before = pace(segmentBefore, i);
        const float after = pace(segmentAfter, i);
        // Paces of 1 and 3 give 1.5, and the result stays below twice the slower pace. The test
        // also prevents a division by 0.
        slopes[i] = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
    return slopes;
}

Pose PoseSpline::Sample(float time) const {
    if (_knots.empty())
        return {};
    // Finds the first knot later than the time, so a time exactly on a knot starts the segment
    // after it.
    const auto to = std::ranges::upper_bound(_knots, time, {}, &Knot::time);
    if (to == _knots.begin())
        return ToPose(to->values);
    const auto from = std::prev(to);
    if (to == _knots.end())
        return ToPose(from->values);

    const float span = to->time - from->time;
    const CubicWeights weights = Weigh(to->ease, (time - from->time) / span);
    PoseChannels channels;
    // The slopes are per second and the weights per segment, hence the factor of the span.
    for (std::size_t i = 0; i < channels.size(); ++i)
        channels[i] = from->values[i] + (to->values[i] - from->values[i]) * weights.covered +
                      (from->slopes[i] * weights.startSlope + to->slopes[i] * weights.endSlope) * span;
    return ToPose(channels);
}

} // namespace varnel
