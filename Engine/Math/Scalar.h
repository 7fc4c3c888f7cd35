#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varnel {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kFullTurn = 360;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Square(float value) {
    return value * value;
}

/// Unlike std::clamp, defined for `low` above `high`: the lower limit is tested first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// Blends numbers, vectors and colours; `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The share of `duration` that has passed, clamped to 0..1; 1 for a duration of 0 or less.
constexpr float Progress(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

/// Eases 0..1 in and out.
constexpr float SmoothStep(float t) {
    return Square(Clamp01(t)) * (3 - 2 * Clamp01(t));
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// Wraps into 0..length; 0 for a length of 0 or less.
inline float Repeat(float value, float length) {
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

/// The shortest signed turn in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, kFullTurn);
    return turn > kFullTurn / 2 ? turn - kFullTurn : turn;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

} // namespace varnel
