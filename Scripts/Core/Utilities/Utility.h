#pragma once

#include "Engine/Core/Enums.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/RandomSource.h"

#include <span>

namespace varnel {

VARNEL_DEFINE_ENUM(AxisDirection, XNegative, X, ZNegative, Z)

/// Pure helpers for vectors, geometry and text. Those that read the scene are in SceneUtility.h.
/// A 2-vector that stands for a horizontal direction carries (x, z).
namespace Utility {

inline Vec3 AsXZOnlyV3(Vec3 v) {
    return {v.x, 0, v.z};
}
/// The horizontal unit vector from one point to another; zero when one is (all but) straight above the other.
inline Vec3 FlatDirection(Vec3 from, Vec3 to) {
    return Normalized(AsXZOnlyV3(to - from));
}
/// Degrees, 0..180, between two vectors seen from above; 0 when either is (all but) vertical.
inline float FlatAngle(Vec3 a, Vec3 b) {
    return Angle(AsXZOnlyV3(a), AsXZOnlyV3(b));
}
inline Vec2 AsXZV2(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 AsXZV3(Vec2 v) {
    return {v.x, 0, v.y};
}
inline Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 WithZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
inline Vec3 NegateX(Vec3 v) {
    return WithX(v, -v.x);
}
inline Vec3 NegateY(Vec3 v) {
    return WithY(v, -v.y);
}
inline Vec3 NegateZ(Vec3 v) {
    return WithZ(v, -v.z);
}
inline Vec3 Negate(Vec3 v) {
    return -v;
}

/// On the horizontal plane, from the game's random source.
Vec3 GetRandomInCircle(float radius);
inline float CalculateEnclosingCircle(Vec2 rectangleSize) {
    return Length(rectangleSize) / 2;
}
inline Vec2 ClosestPointOnRectangle(Vec2 point, const Rect& rect) {
    return rect.ClosestPoint(point);
}
Vec3 ClosestPointOnQuadXZ(Vec3 point, Vec3 quadCenter, Vec2 quadSize);
/// Swaps x and z when the angle is nearest to an odd number of quarter turns.
Vec3 RotateBoxSize(Vec3 size, float angle);
/// Keeps an angle within the arc from `min` to `max`, across the wrap-around.
float ClampAngle(float current, float min, float max);
Vec3 CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);

/// Halves go to the even neighbour.
int RoundToMultipleOf5(float value);
Vec3 RoundToMultipleOf5(Vec3 value);
int RoundUpToMultipleOf5(float value);
Vec3 RoundUpToMultipleOf5(Vec3 value);
Vec3 RoundToInt(Vec3 value);

/// Infinite lines; false, with a zero point, when they are parallel or skew.
bool LineLineIntersection(Vec3 linePoint1, Vec3 lineDirection1, Vec3 linePoint2, Vec3 lineDirection2,
                          Vec3& intersection);
/// The segments p1-p2 and p3-p4, ends included; false, with a zero point, also when they are collinear.
bool LineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection);
/// Infinite lines through two points each; false, with a NaN point, when they are parallel.
bool LineLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, Vec2& p);

/// Zero for an undefined direction, for which Reversed and ToAngle throw std::invalid_argument.
Vec3 ToVector3(AxisDirection direction);
AxisDirection Reversed(AxisDirection direction);
/// The yaw that turns +z onto the direction.
float ToAngle(AxisDirection direction);
/// The inverse of ToAngle, for 0, 90, 180 and 270.
std::optional<AxisDirection> axisDirectionAngle(int yaw);

/// The same text always gives the same, not too dark, colour.
Color GetColorFromString(std::string_view str);
std::string ColoredBool(bool value);
/// Outside 1..3999: a warning, and decimal digits.
std::string ToRomanNumeral(int number);

/// In place; the same seed gives the same order.
template <class T>
std::span<T> ShuffleArray(std::span<T> array, int seed) {
    RandomSource random(static_cast<std::uint64_t>(seed));
    for (std::size_t i = 0; i + 1 < array.size(); ++i)
        std::swap(array[i], array[i + random.Index(array.size() - i)]);
    return array;
}

} // namespace Utility
} // namespace varnel
