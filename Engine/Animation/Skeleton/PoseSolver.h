#pragma once

#include "Engine/Animation/Skeleton/Avatar.h"
#include "Engine/Animation/Skeleton/Pose.h"

namespace varnel {

/// What a pose comes to on one avatar: each bone's place and turn in its parent's space. Only the hips leave their rest
/// position.
struct BoneRotations {
    PerBone<Vec3> positions;
    PerBone<Quat> rotations;
};

[[nodiscard]] BoneRotations SolvePose(const Pose& pose, const Avatar& avatar);

/// The two turning bones of a limb.
struct LimbChain {
    Quat upper; ///< In the space of the targets.
    Quat lower; ///< Relative to `upper`.
    float upperLength;
    float lowerLength;

    /// From the shoulder or hip to the wrist or ankle.
    [[nodiscard]] Vec3 Span() const { return upper * (kDown * upperLength + lower * (kDown * lowerLength)); }
    /// Makes the span as near to `span` as the lengths allow, turning the elbow or knee aside as little as possible.
    void Reach(Vec3 span, const Limb& limb);
};

} // namespace varnel
