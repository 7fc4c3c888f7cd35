/*
 * Measures angles between vectors and projects, limits and steps them, with special cases wherever
 * a length of 0 would be divided by.
 */
#include "Engine/Math/Vector.h"

namespace varnel {

float Angle(Vec3 a, Vec3 b) {
    constexpr float kMinLengthProduct = 1e-15f;
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    // Rounding can push the quotient slightly past 1, where acos returns NaN.
    return lengths < kMinLengthProduct ? 0 : Degrees(std::acos(Clamp(Dot(a, b) / lengths, -1, 1)));
}

float Angle(Vec2 a, Vec2 b) {
    return Angle(Vec3(a, 0), Vec3(b, 0));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Sign takes 0 as positive, so exactly opposite vectors give 180 and not -180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Project(Vec3 v, Vec3 onto) {
    // Dividing by the squared length lets `onto` have any length: (3, 4, 0) onto (2, 0, 0) is
    // scaled by 6 / 4 and gives (3, 0, 0).
    return HasDirection(onto) ? onto * (Dot(v, onto) / SquaredLength(onto)) : kZero;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 AnyPerpendicular(Vec3 v) {
    // The cross product vanishes for a vertical `v`, and for one without direction; kRight serves
    // for both.
    const Vec3 side = Cross(kUp, Normalized(v));
    return HasDirection(side) ? Normalized(side) : kRight;
}

} // namespace varnel
