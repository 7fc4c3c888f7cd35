#pragma once

#include "Engine/Animation/Skeleton/HumanBone.h"
#include "Engine/Math/Rotation.h"

#include <cstring>

namespace varnel {

/// An arm or a leg. The same numbers on the other side give the mirror image.
struct LimbPose {
    float swing = 0; ///< Forward.
    float raise = 0; ///< Out to the side.
    float bend = 0;  ///< The elbow or knee.
    float twist = 0; ///< An arm inward, a leg outward.
    float tip = 0;   ///< The wrist curls; the toes point.
    /// Where the wrist or sole goes: outward, up and forward from the character's origin.
    Vec3 place = kZero;
    /// How far `place` overrules the angles, 0..1.
    float placed = 0;
};

/// A body in anatomical terms, which fit every Avatar: degrees, and metres on a body of the default size.
struct Pose {
    Vec3 body = kZero;  ///< The whole body about the hips: pitch forward, turn right, lean right. May exceed a turn.
    Vec3 spine = kZero; ///< The same three for the chest against the hips,
    Vec3 head = kZero;  ///< and for the head against the chest.
    Vec3 hips = kZero;  ///< Their shift from rest.
    /// How far the lowest part of the body is brought to the ground, 0..1. Placed feet take its place.
    float plant = 1;
    /// Raises everything, after planting.
    float lift = 0;
    /// In the order of kLimbs.
    std::array<LimbPose, kLimbs.size()> limbs{{{.place = {0.25f, 1.1f, 0.2f}},
                                               {.place = {0.25f, 1.1f, 0.2f}},
                                               {.place = {0.1f, 0, 0}},
                                               {.place = {0.1f, 0, 0}}}};

    [[nodiscard]] Pose Mirrored() const;
};

/// A pose as plain numbers, for arithmetic that treats them all alike.
static_assert(sizeof(Pose) % sizeof(float) == 0, "a pose is floats only");
// NOLINTNEXTLINE(bugprone-sizeof-expression): the count of floats in a pose, as asserted above
using PoseChannels = std::array<float, sizeof(Pose) / sizeof(float)>;

// Not std::bit_cast: vectors are three floats, but their copy constructors are hand-written.
inline PoseChannels ToChannels(const Pose& pose) {
    PoseChannels channels;
    // NOLINTNEXTLINE(bugprone-undefined-memory-manipulation): floats only, see above
    std::memcpy(channels.data(), &pose, sizeof(pose));
    return channels;
}
inline Pose ToPose(const PoseChannels& channels) {
    Pose pose;
    std::memcpy(static_cast<void*>(&pose), channels.data(), sizeof(pose));
    return pose;
}

/// The rotation that a pose's `body`, `spine` or `head` stands for.
[[nodiscard]] Quat TrunkRotation(Vec3 pitchTurnLean);

/// Joints move through the angles in between; the whole body turns the shorter way.
[[nodiscard]] Pose Blend(const Pose& from, const Pose& to, float t);

} // namespace varnel
