/*
 * Draws numbers and points from one 64-bit state that each call to Bits advances, so the order and
 * number of draws decide every later result.
 */
#include "Engine/Math/RandomSource.h"

namespace varnel {

// SplitMix64.
std::uint64_t RandomSource::Bits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomSource::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest result stays just below 1 instead of rounding
    // up to it.
    return static_cast<float>(Bits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomSource::RangeInt(int min, int max) {
    // Widened before subtracting, as the distance between two ints can overflow an int. From -2 to
    // 3 the count is 5 and the results are -2 to 2.
    const auto count = static_cast<std::size_t>(std::max<std::int64_t>(std::int64_t{max} - min, 0));
    return static_cast<int>(min + static_cast<std::int64_t>(Index(count)));
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0, 2 * kPi);
    // The root spreads points evenly over the area: a quarter of them fall within radius 0.5,
    // which holds a quarter of the disc.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    // Slices of equal height have equal area on a sphere, so an even height gives an even spread.
    const float height = Range(-1, 1);
    const float angle = Range(0, 2 * kPi);
    const float radius = std::sqrt(1 - Square(height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

} // namespace varnel
