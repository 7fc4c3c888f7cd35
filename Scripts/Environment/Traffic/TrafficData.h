#pragma once

#include "Engine/Objects/Handle.h"

#include <functional>

namespace varnel {

class TrafficPoint;

/// One lane, 0 or 1, of the segment from one point to its neighbour. The opposite direction is a lane of its own.
struct TrafficData {
    Handle<TrafficPoint> from;
    Handle<TrafficPoint> to;
    int index = 0;

    [[nodiscard]] bool IsSet() const { return from && to; }
    /// By identity, so that a lane stays itself in the held set whatever becomes of its points.
    bool operator==(const TrafficData& other) const {
        return from.Id() == other.from.Id() && to.Id() == other.to.Id() && index == other.index;
    }
};

} // namespace varnel

template <>
struct std::hash<varnel::TrafficData> {
    std::size_t operator()(const varnel::TrafficData& lane) const noexcept {
        const auto mix = [](std::size_t seed, std::size_t value) {
            return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
        };
        const auto id = [](const auto& handle) {
            return static_cast<std::size_t>(handle.Id().index) << 20 ^ handle.Id().generation;
        };
        return mix(mix(id(lane.from), id(lane.to)), static_cast<std::size_t>(lane.index));
    }
};
