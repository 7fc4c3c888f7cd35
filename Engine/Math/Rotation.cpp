/*
 * Builds, measures and blends rotations as unit quaternions. Angles are in degrees at the
 * interface and become radians only around the trigonometric calls. Directions too short to
 * normalise mostly lead to the identity, so no NaN arises from a zero vector. Both RotateTowards
 * overloads share one path: the vector one turns the identity towards the full turn and applies
 * the part it reached.
 */
#include "Engine/Math/Rotation.h"

namespace varnel {

Quat Euler(Vec3 pitchYawRoll) {
    return Euler(pitchYawRoll.x, pitchYawRoll.y, pitchYawRoll.z);
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    constexpr float kGimbalLock = 0.999999f;
    constexpr float kRoundingError = 1e-4f;
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    // Looking straight up or down, yaw and roll turn about the same line and forward has no
    // heading. Roll is then set to 0 and yaw, read from the right axis, carries the whole turn.
    const bool isLocked = std::abs(forward.y) > kGimbalLock;
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    const float yaw = isLocked ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = isLocked ? 0 : std::atan2(right.y, up.y);
    const auto wrap = [](float radians) {
        // Without the test, a tiny negative angle from rounding would wrap to 360 instead of 0.
        // Pitch comes out of atan2 in -90 to 90, so -30 is returned as 330.
        return std::abs(Degrees(radians)) < kRoundingError ? 0 : Repeat(Degrees(radians), kFullTurn);
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return HasDirection(axis) ? glm::angleAxis(Radians(degrees), Normalized(axis)) : kIdentity;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (!HasDirection(forward))
        return kIdentity;
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // `up` is parallel to the direction or has none itself, so it can't fix the roll.
    if (!HasDirection(x))
        return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const Vec3 axis = Cross(a, b);
    if (HasDirection(axis))
        return AngleAxis(Degrees(std::atan2(Length(axis), Dot(a, b))), axis);
    // Parallel directions have no cross product to turn about. Opposite ones take a half turn
    // about any axis at a right angle; equal or zero ones need no turn.
    return Dot(a, b) < 0 ? AngleAxis(kFullTurn / 2, Cross(a, AnyPerpendicular(a))) : kIdentity;
}

float Angle(Quat a, Quat b) {
    constexpr float kSameRotation = 0.999999f;
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const float alignment = std::abs(glm::dot(a, b));
    // The cut-off also keeps acos within its domain. Differences below about 0.16 degrees count as
    // 0, which makes RotateTowards land exactly on its target.
    return alignment > kSameRotation ? 0 : Degrees(2 * std::acos(alignment));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // Flipping the sign of `to` picks the shorter way round. The straight blend between unit
    // quaternions is shorter than 1, so it has to be normalised.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle == 0 ? to : glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / angle)));
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    return RotateTowards(kIdentity, FromToRotation(from, to), maxDegrees) * from;
}

} // namespace varnel
