#pragma once

#include "Engine/Math/Rotation.h"

namespace varnel {

/// Scale, then rotation, then position. Combining two never shears: scales multiply axis by axis.
struct Transform {
    Vec3 position = kZero;
    Quat rotation = kIdentity;
    Vec3 scale = kOne;

    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const { return position + rotation * (scale * local); }
    /// An axis scaled to 0 maps to 0.
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 point) const;
    /// `other` expressed in this transform's space.
    [[nodiscard]] Transform Localize(const Transform& other) const;
    [[nodiscard]] Mat4 Matrix() const;

    [[nodiscard]] Transform operator*(const Transform& child) const {
        return {TransformPoint(child.position), rotation * child.rotation, scale * child.scale};
    }
    bool operator==(const Transform&) const = default;
};

} // namespace varnel
