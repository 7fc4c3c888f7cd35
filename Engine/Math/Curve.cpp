/*
 * Finds the two keys around a time and blends between them, for numbers and for colours. Both
 * Evaluate methods handle an empty list themselves, because Neighbours must have at least one key
 * to refer to. Its binary search also relies on the keys being in rising time order.
 */
#include "Engine/Math/Curve.h"

#include <algorithm>

namespace varnel {
namespace {

/// The keys on both sides of `time`; the same key twice beyond either end.
template <class Key>
std::pair<const Key&, const Key&> Neighbours(const std::vector<Key>& keys, float time) {
    // The first key strictly later than `time`, so among keys at the same time the last one wins
    // and the curve jumps there.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return {next == keys.begin() ? *next : *(next - 1), next == keys.end() ? keys.back() : *next};
}

} // namespace

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    const auto [from, to] = Neighbours(keys, time);
    const float span = to.time - from.time;
    // Outside the keys both references are the same key, and the span of 0 must not reach the
    // division below.
    if (span <= 0)
        return from.value;

    const float rise = to.value - from.value;
    const float leaving = from.outSlope ? *from.outSlope * span : rise;
    const float arriving = to.inSlope ? *to.inSlope * span : rise;
    const float t = (time - from.time) / span;
    // A cubic Hermite blend. With both slopes missing it is a straight line: from (0, 0) to (2,
    // 10) at time 0.5, t is 0.25 and 1.5625 + 0.9375 gives 2.5. With both slopes 0 only the eased
    // 1.5625 remains.
    return from.value + rise * SmoothStep(t) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Colors::kWhite;
    const auto [from, to] = Neighbours(keys, time);
    return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

} // namespace varnel
