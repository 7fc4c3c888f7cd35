/*
 * Boxes, rectangles and rays for geometric queries. Bounds stores center and size, derives its
 * corners from them, and grows by rebuilding itself from corners. Contains checks that clamping
 * leaves a point where it was, so points on the border count as inside.
 */
#pragma once

#include "Engine/Math/Transform.h"

namespace varnel {

/// An axis-aligned box.
struct Bounds {
    // The default is a point at the origin, not an empty box: encapsulating (4, 4, 4) gives center
    // (2, 2, 2) and size (4, 4, 4).
    Vec3 center = kZero;
    Vec3 size = kZero;

    [[nodiscard]] static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

    [[nodiscard]] Vec3 Extents() const { return size * 0.5f; }
    [[nodiscard]] Vec3 Min() const { return center - Extents(); }
    [[nodiscard]] Vec3 Max() const { return center + Extents(); }
    // Clamping needs Min() no greater than Max(), so sizes must not be negative.
    [[nodiscard]] Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
    [[nodiscard]] bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }

    void Encapsulate(Vec3 point) { *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The axis-aligned box around this one once it is transformed.
    [[nodiscard]] Bounds Transformed(const Transform& transform) const {
        const glm::mat3 axes = glm::mat3_cast(transform.rotation);
        // The absolute value keeps a mirroring scale from shrinking the sum below. A size of (4,
        // 2, 1) turned 90 degrees about z becomes (2, 4, 1).
        const Vec3 scaled = glm::abs(size * transform.scale);
        return {transform.TransformPoint(center),
                glm::abs(axes[0]) * scaled.x + glm::abs(axes[1]) * scaled.y + glm::abs(axes[2]) * scaled.z};
    }
};

/// An axis-aligned rectangle from its lowest corner.
struct Rect {
    Vec2 min{0, 0};
    Vec2 size{0, 0};

    [[nodiscard]] Vec2 Max() const { return min + size; }
    [[nodiscard]] Vec2 Center() const { return min + size * 0.5f; }
    [[nodiscard]] Vec2 ClosestPoint(Vec2 point) const { return glm::clamp(point, min, Max()); }
    [[nodiscard]] bool Contains(Vec2 point) const { return ClosestPoint(point) == point; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward;

    // The distance is in units of the direction's length, which is not normalised here.
    [[nodiscard]] Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace varnel
