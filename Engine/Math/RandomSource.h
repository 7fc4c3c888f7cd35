#pragma once

#include "Engine/Math/Vector.h"

#include <cstdint>

namespace varnel {

/// A seeded stream of random numbers that is the same on every machine, which the standard distributions are not.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();
    /// In [0, 1).
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` is excluded; `min` for an empty range.
    int RangeInt(int min, int max);
    /// An index into something of that size; 0 when it is empty.
    std::size_t Index(std::size_t size) { return size == 0 ? 0 : Bits() % size; }
    bool Chance(float probability) { return Value() < probability; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state;
};

} // namespace varnel
