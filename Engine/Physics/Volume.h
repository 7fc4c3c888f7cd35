#pragma once

#include "Engine/Math/Bounds.h"

namespace varnel {

/// A solid in world space: every point within `radius` of a box-shaped core. A box has no radius, a sphere no core,
/// and a capsule's core is a line along its y axis.
struct Volume {
    Vec3 center = kZero;
    Quat rotation = kIdentity;
    Vec3 halfExtents = kZero;
    float radius = 0;

    /// The point itself when it is inside.
    [[nodiscard]] Vec3 ClosestPoint(Vec3 point) const;
    /// 0 inside.
    [[nodiscard]] float DistanceTo(Vec3 point) const;
    /// The outward normal at a point of the surface.
    [[nodiscard]] Vec3 NormalAt(Vec3 point) const;
    [[nodiscard]] Bounds GetBounds() const;

private:
    [[nodiscard]] Vec3 OffsetFromCore(Vec3 point) const;
};

} // namespace varnel
