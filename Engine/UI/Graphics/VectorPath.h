#pragma once

#include "Engine/Objects/Reflect.h"

namespace varnel {

/// Written as a text of commands and their numbers: M moves, L, H and V draw lines, Q and C curves, and Z closes.
/// Coordinates are absolute. Where closed figures overlap they make a hole.
struct VectorPath {
    struct Segment {
        Vec2 from;
        Vec2 to;

        VARNEL_RECORD(Segment, from, to)
    };

    /// Curves are cut into short lines as they are read.
    std::vector<Segment> segments;

    [[nodiscard]] float DistanceToEdge(Vec2 point) const;
    [[nodiscard]] bool Encloses(Vec2 point) const;
    [[nodiscard]] Rect Bounds() const;
    void ReadJson(const Json& json, ContentReader& reader);

    VARNEL_RECORD(VectorPath, segments)
};

} // namespace varnel
