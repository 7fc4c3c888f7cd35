/*
 * Mirrors and blends poses and turns trunk angles into rotations.
 */
#include "Engine/Animation/Skeleton/Pose.h"

namespace varnel {

Pose Pose::Mirrored() const {
    // Pitch is the same in a mirror; turn and lean change direction.
    constexpr Vec3 kOtherWay{1, -1, -1};
    Pose mirrored = *this;
    mirrored.body *= kOtherWay;
    mirrored.spine *= kOtherWay;
    mirrored.head *= kOtherWay;
    mirrored.hips.x = -hips.x;
    mirrored.limbs = {limbs[1], limbs[0], limbs[3], limbs[2]};
    return mirrored;
}

Quat TrunkRotation(Vec3 pitchTurnLean) {
    const Vec3 half = pitchTurnLean * Radians(0.5f);
    // Applied from right to left: lean, then pitch, then turn.
    return Quat(std::cos(half.y), 0, std::sin(half.y), 0) * Quat(std::cos(half.x), std::sin(half.x), 0, 0) *
           Quat(std::cos(half.z), 0, 0, -std::sin(half.z));
}

Pose Blend(const Pose& from, const Pose& to, float t) {
    Pose start = from;
    // From 350 to 10 degrees the start becomes 10 - 20 = -10, so the blend passes through 0
    // instead of 180.
    for (int axis = 0; axis < Vec3::length(); ++axis)
        start.body[axis] = to.body[axis] - DeltaAngle(from.body[axis], to.body[axis]);

    PoseChannels channels = ToChannels(start);
    const PoseChannels target = ToChannels(to);
    for (std::size_t i = 0; i < channels.size(); ++i)
        channels[i] += (target[i] - channels[i]) * t;
    return ToPose(channels);
}

} // namespace varnel
