/*
 * Undoes and composes placements, with each inverse step running in the opposite order: position
 * off, rotation back, then scale divided out.
 */
#include "Engine/Math/Transform.h"

namespace varnel {
namespace {

Vec3 Unscale(Vec3 v, Vec3 scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

} // namespace

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    return Unscale(Inverse(rotation) * (point - position), scale);
}

Transform Transform::Localize(const Transform& other) const {
    // Reverses operator*: `parent.Localize(parent * child)` gives back `child`, up to rounding,
    // while no scale of the parent is 0.
    return {InverseTransformPoint(other.position), Inverse(rotation) * other.rotation, Unscale(other.scale, scale)};
}

Mat4 Transform::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // glm matrices are built from columns: the three turned and scaled axes, then the position,
    // which applies to points with a w of 1.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace varnel
