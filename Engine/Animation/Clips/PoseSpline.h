#pragma once

#include "Engine/Animation/Skeleton/Pose.h"

#include <vector>

namespace varnel {

/// How a key is reached from the one before.
VARNEL_DEFINE_ENUM(KeyEase,
                   Smooth,    // Flows through the keys and never swings beyond one.
                   Linear,    // At a steady pace.
                   In,        // Gathers speed and hits the key at full pace.
                   Out,       // Bursts away and settles.
                   Overshoot) // Bursts a little beyond the key and comes back.

/// A pose that changes over time, level before the first key and after the last.
class PoseSpline {
public:
    struct Key {
        float time = 0;
        Pose pose;
        KeyEase ease = KeyEase::Smooth;
    };

    PoseSpline() = default;
    /// Times must rise. A closed spline leaves its last key as it enters its first.
    PoseSpline(std::span<const Key> keys, bool isClosed);

    /// The rest pose when there are no keys.
    [[nodiscard]] Pose Sample(float time) const;

private:
    struct Knot {
        float time;
        KeyEase ease;
        PoseChannels values;
        PoseChannels slopes{};
    };

    [[nodiscard]] PoseChannels SlopesBetween(std::size_t segmentBefore, std::size_t segmentAfter) const;

    std::vector<Knot> _knots;
};

} // namespace varnel
