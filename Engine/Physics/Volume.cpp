/*
 * Answers closest-point, distance, normal and bounds queries by measuring a point's offset from
 * the box core, with the radius as a shell around it.
 */
#include "Engine/Physics/Volume.h"

namespace varnel {

Vec3 Volume::ClosestPoint(Vec3 point) const {
    const Vec3 offset = OffsetFromCore(point);
    return point - (offset - ClampLength(offset, radius));
}

float Volume::DistanceTo(Vec3 point) const {
    return std::max(0.0f, Length(OffsetFromCore(point)) - radius);
}

Vec3 Volume::NormalAt(Vec3 point) const {
    if (radius > 0)
        return Normalized(OffsetFromCore(point));
    const Vec3 local = Inverse(rotation) * (point - center);
    const Vec3 beyond = glm::abs(local) - halfExtents;
    // Picks the face the point lies furthest beyond, or least deep under; ties prefer y, then x.
    // With halfExtents (1, 1, 1), local (0.9, 0.2, 0) gives beyond (-0.1, -0.8, -1), so face 0.
    const int face = beyond.y >= std::max(beyond.x, beyond.z) ? 1 : beyond.x >= beyond.z ? 0 : 2;
    Vec3 normal = kZero;
    normal[face] = Sign(local[face]);
    return rotation * normal;
}

Bounds Volume::GetBounds() const {
    return {center, Bounds{kZero, halfExtents * 2.0f}.Transformed({center, rotation}).size + 2 * radius};
}

Vec3 Volume::OffsetFromCore(Vec3 point) const {
    const Vec3 local = Inverse(rotation) * (point - center);
    return rotation * (local - glm::clamp(local, -halfExtents, halfExtents));
}

} // namespace varnel
