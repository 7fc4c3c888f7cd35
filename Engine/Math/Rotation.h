#pragma once

#include "Engine/Math/Vector.h"

#include <glm/gtc/quaternion.hpp>

// A positive turn about +y takes +z towards +x. `rotation * vector` turns the vector.
namespace varnel {

using Quat = glm::quat;

inline constexpr Quat kIdentity{1, 0, 0, 0};

/// Degrees: roll about z, then pitch about x, then yaw about y.
Quat Euler(Vec3 pitchYawRoll);
Quat Euler(float pitch, float yaw, float roll);
/// Each angle in 0..360.
Vec3 EulerAngles(Quat rotation);

/// The identity for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);
/// Forward along the direction, up as near to `up` as it can be. The identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn between two directions.
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

float Angle(Quat a, Quat b);
/// Both blends take the shorter way and clamp `t` to 0..1.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Turns `from` towards `to` and keeps its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);

} // namespace varnel
