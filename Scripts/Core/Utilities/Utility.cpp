/*
 * Computes vector, angle, line-crossing and text results from its arguments alone;
 * GetRandomInCircle also draws on the shared random source, and ToRomanNumeral may log a warning.
 * The direction functions look everything up in one constant table whose order mirrors the
 * AxisDirection enum. The Vec3 roundings pass their scalar counterparts through EachComponent, and
 * the 2D line tests are built on Cross2D.
 */
#include "Scripts/Core/Utilities/Utility.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"
#include "Engine/Loop/Random.h"

#include <limits>

namespace varnel::Utility {
namespace {

constexpr float kQuarterTurn = 90;
constexpr float kHalfTurn = 180;
constexpr int kRoundingStep = 5;

struct Axis {
    Vec3 vector;
    AxisDirection reversed;
    int yaw;
};

// Indexed by the enum's numeric value, so the rows must stay in the order XNegative, X, ZNegative,
// Z. Reordering either side alone would make every lookup wrong without a compile error.
constexpr std::array<Axis, 4> kAxes{{{{-1, 0, 0}, AxisDirection::X, 270},
                                     {{1, 0, 0}, AxisDirection::XNegative, 90},
                                     {{0, 0, -1}, AxisDirection::Z, 180},
                                     {{0, 0, 1}, AxisDirection::ZNegative, 0}}};

bool IsDefined(AxisDirection direction) {
    return static_cast<std::size_t>(direction) < kAxes.size();
}

const Axis& AxisOf(AxisDirection direction) {
    if (!IsDefined(direction))
        throw std::invalid_argument("Invalid axis direction: " + EnumName(direction));
    return kAxes[static_cast<std::size_t>(direction)];
}

// The parameter type also picks the scalar version when the name passed is overloaded, as with
// RoundToMultipleOf5.
Vec3 EachComponent(Vec3 v, int (*round)(float)) {
    return {round(v.x), round(v.y), round(v.z)};
}

float Cross2D(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

Vec3 GetRandomInCircle(float radius) {
    return AsXZV3(Random().InsideUnitCircle() * radius);
}

Vec3 ClosestPointOnQuadXZ(Vec3 point, Vec3 quadCenter, Vec2 quadSize) {
    // The clamp also pulls y to the quad's height, so the point's own y is put back afterwards.
    return WithY(Bounds{quadCenter, AsXZV3(quadSize)}.ClosestPoint(point), point.y);
}

Vec3 RotateBoxSize(Vec3 size, float angle) {
    // Rounding yields 0 to 4, and 4 is even like 0. So -90 wraps to 270, gives 3 and swaps, while
    // 359 gives 4 and leaves the size alone.
    const int quarterTurns = varnel::RoundToInt(Repeat(angle, kFullTurn) / kQuarterTurn);
    return quarterTurns % 2 == 1 ? Vec3(size.z, size.y, size.x) : size;
}

// Measures the signed turn from the angle to the middle of the arc, then moves by whatever exceeds
// half the arc. With min 350, max 10 and current 20, halfArc is 10, the middle is 360, toMiddle is
// -20, the excess is 10 and the result is 10.
float ClampAngle(float current, float min, float max) {
    const float halfArc = std::abs(std::fmod(min - max + kHalfTurn, kFullTurn) - kHalfTurn) / 2;
    const float toMiddle = DeltaAngle(current, min + halfArc);
    const float excess = std::abs(toMiddle) - halfArc;
    return excess <= 0 ? current : current + Sign(toMiddle) * excess;
}

Vec3 CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    return Square(1 - t) * p0 + 2 * (1 - t) * t * p1 + Square(t) * p2;
}

int RoundToMultipleOf5(float value) {
    // The qualifier is needed because inside Utility the Vec3 overload of RoundToInt hides the
    // scalar one.
    return kRoundingStep * varnel::RoundToInt(value / kRoundingStep);
}

Vec3 RoundToMultipleOf5(Vec3 value) {
    return EachComponent(value, RoundToMultipleOf5);
}

int RoundUpToMultipleOf5(float value) {
    // Goes towards positive infinity: 11 becomes 15, and -7 becomes -5.
    return kRoundingStep * varnel::RoundToInt(std::ceil(value / kRoundingStep));
}

Vec3 RoundUpToMultipleOf5(Vec3 value) {
    return EachComponent(value, RoundUpToMultipleOf5);
}

Vec3 RoundToInt(Vec3 value) {
    return EachComponent(value, varnel::RoundToInt);
}

bool LineLineIntersection(Vec3 linePoint1, Vec3 lineDirection1, Vec3 linePoint2, Vec3 lineDirection2,
                          Vec3& intersection) {
    constexpr float kTolerance = 0.0001f;
    const Vec3 between = linePoint2 - linePoint1;
    const Vec3 normal = Cross(lineDirection1, lineDirection2);
    // The first test rejects skew lines, the second parallel ones. Neither vector is normalised,
    // so the tolerance scales with the direction lengths; for unit directions the sine of the
    // angle must exceed 0.01.
    const bool meet = std::abs(Dot(between, normal)) < kTolerance && SquaredLength(normal) > kTolerance;
    intersection =
        meet ? linePoint1 + lineDirection1 * (Dot(Cross(between, lineDirection2), normal) / SquaredLength(normal))
             : kZero;
    return meet;
}

bool LineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection) {
    const Vec2 a = p2 - p1;
    const Vec2 b = p3 - p4;
    const Vec2 c = p1 - p3;
    const float whole = Cross2D(b, a);
    // Compares against the undivided determinant, which may have either sign, so nothing is
    // divided before it is known to be nonzero. For (0,0)-(4,0) and (1,-1)-(1,1), whole is 8 and
    // the parts are 2 and 4; 2/8 along the first segment gives (1,0).
    const auto isWithin = [whole](float part) {
        return part >= std::min(0.0f, whole) && part <= std::max(0.0f, whole);
    };
    const bool meet = whole != 0 && isWithin(Cross2D(c, b)) && isWithin(Cross2D(a, c));
    intersection = meet ? p1 + a * Cross2D(c, b) / whole : Vec2(0);
    return meet;
}

bool LineLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, Vec2& p) {
    constexpr float kParallel = 0.000001f;
    const Vec2 a = a2 - a1;
    const Vec2 b = b2 - b1;
    const bool meet = std::abs(Cross2D(a, b)) >= kParallel;
    p = meet ? (a * Cross2D(b1, b2) - b * Cross2D(a1, a2)) / Cross2D(a, b)
             : Vec2(std::numeric_limits<float>::quiet_NaN());
    return meet;
}

Vec3 ToVector3(AxisDirection direction) {
    // Checked first because AxisOf would throw.
    return IsDefined(direction) ? AxisOf(direction).vector : kZero;
}

AxisDirection Reversed(AxisDirection direction) {
    return AxisOf(direction).reversed;
}

float ToAngle(AxisDirection direction) {
    return static_cast<float>(AxisOf(direction).yaw);
}

std::optional<AxisDirection> axisDirectionAngle(int yaw) {
    const auto found = std::ranges::find(kAxes, yaw, &Axis::yaw);
    // The row's position is the enum value. Yaws must match exactly, so 360 and -90 find nothing.
    return found == kAxes.end() ? std::nullopt : std::optional(static_cast<AxisDirection>(found - kAxes.begin()));
}

Color GetColorFromString(std::string_view str) {
    constexpr float kMinBrightness = 0.3f;
    constexpr std::uint32_t kHashFactor = 31;
    // Hashed as UTF-16 code units; bad bytes count as the replacement character instead of failing.
    constexpr char32_t kFirstAstral = 0x10000;
    std::uint32_t hash = 0;
    const auto add = [&hash](std::uint32_t unit) { hash = hash * kHashFactor + unit; };
    for (std::string_view rest = str; !rest.empty();) {
        const char32_t character = TakeCharacter(rest);
        if (character < kFirstAstral) {
            add(character);
        } else {
            // Splits the character into a surrogate pair: U+1F600 adds 0xD83D, then 0xDE00.
            add(0xD800 + ((character - kFirstAstral) >> 10));
            add(0xDC00 + ((character - kFirstAstral) & 0x3FF));
        }
    }

    Vec3 rgb = Vec3(hash & 0xFF, (hash >> 8) & 0xFF, (hash >> 16) & 0xFF) / 255.0f;
    const float brightness = (rgb.r + rgb.g + rgb.b) / 3;
    // Scaling keeps the hue until a channel is capped at one. "AB" hashes to 2081, giving bytes
    // 33, 8, 0 and a brightness near 0.05, which is scaled up to 0.3. Black has no hue to scale
    // and would divide by zero, so it becomes grey.
    if (brightness < kMinBrightness)
        rgb = brightness > 0 ? glm::min(rgb * kMinBrightness / brightness, kOne) : Vec3(kMinBrightness);
    return {rgb.r, rgb.g, rgb.b};
}

std::string ColoredBool(bool value) {
    return fmt::format("<color={}>{}</color>", value ? "green" : "red", BoolText(value));
}

std::string ToRomanNumeral(int number) {
    constexpr int kLargest = 3999;
    constexpr std::pair<int, std::string_view> kNumerals[]{
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    if (number <= 0 || number > kLargest) {
        Log::Warning("Roman numeral conversion only supports numbers 1-3999. Input: {}", number);
        return std::to_string(number);
    }
    std::string text;
    // Works only because the values descend and include the subtractive pairs: 1994 takes M, CM,
    // XC, IV.
    for (const auto& [value, numeral] : kNumerals)
        for (; number >= value; number -= value)
            text += numeral;
    return text;
}

} // namespace varnel::Utility
