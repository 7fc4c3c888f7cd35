/*
 * A plain color value with per-channel arithmetic and some named constants. The operators treat
 * alpha like the other channels and clamp nothing, so results can leave 0..1.
 */
#pragma once

#include "Engine/Math/Vector.h"

#include <optional>
#include <string_view>

namespace varnel {

/// sRGB channels in 0..1 (more for glow) with straight alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] static std::optional<Color> FromHex(std::string_view text);

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] constexpr Vec3 Rgb() const { return {r, g, b}; }
    [[nodiscard]] constexpr Vec4 Rgba() const { return {r, g, b, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // The difference of two opaque colors has alpha 0.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades alpha too: kRed * 0.5f is (0.5, 0, 0, 0.5). WithAlpha can restore the opacity.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color kWhite{1, 1, 1};
// Opaque, since the omitted alpha defaults to 1.
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f};
// Black underneath: halfway from here to kWhite is a half-transparent gray, not white.
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f};
inline constexpr Color kCyan{0, 1, 1};
inline constexpr Color kMagenta{1, 0, 1};
} // namespace Colors

} // namespace varnel
