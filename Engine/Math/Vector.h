#pragma once

#include "Engine/Math/Scalar.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

// Space is left-handed: +x right, +y up, +z forward. Lengths are metres and angles degrees.
namespace varnel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Vectors no longer than this have no direction.
inline constexpr float kMinDirectionLength = 0.00001f;

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float SquaredLength(Vec2 v) {
    return Dot(v, v);
}
inline float SquaredLength(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(b - a);
}
inline bool HasDirection(Vec3 v) {
    return SquaredLength(v) > Square(kMinDirectionLength);
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The zero vector for one that has no direction.
inline Vec3 Normalized(Vec3 v) {
    return HasDirection(v) ? v / Length(v) : kZero;
}
inline Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

/// 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Vec2 a, Vec2 b);
/// Positive when the turn from `from` to `to` is clockwise, looking down the axis from its tip.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Some unit vector at a right angle to `v`.
Vec3 AnyPerpendicular(Vec3 v);

} // namespace varnel

template <glm::length_t Size>
struct fmt::formatter<glm::vec<Size, float>> : fmt::formatter<std::string_view> {
    auto format(const glm::vec<Size, float>& v, format_context& context) const {
        for (glm::length_t i = 0; i < Size; ++i)
            fmt::format_to(context.out(), "{}{:.2f}", i == 0 ? "(" : ", ", v[i]);
        return fmt::format_to(context.out(), ")");
    }
};
