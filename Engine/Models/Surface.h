#pragma once

#include "Engine/Math/Vector.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace varnel {

/// The triangles of one shape. For each, Cross(b - a, c - a) points out of the shape.
using Surface = std::vector<std::array<Vec3, 3>>;

/// How round shapes are cut around their axis.
struct Section {
    int sides = 12;
    /// 0 is an ellipse; towards 1 it fills the rectangle around that ellipse.
    float squareness = 0;
    /// The part that is built, in degrees from +z towards +x.
    Vec2 arc{0, kFullTurn};
};

/// One cross-section of a loft. The radii lie along x and along what is at a right angle to x and the path.
struct LoftRing {
    Vec3 center = kZero;
    Vec2 radii{0, 0};
};

/// A surface with its equal corners merged and given normals.
struct ShadedSurface {
    struct Corner {
        Vec3 position;
        Vec3 normal;
    };
    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
};

/// Cuts across each rounded edge of a box.
inline constexpr int kBevelSteps = 2;

// All are centred on the origin, with y as their axis, unless their points say otherwise.
[[nodiscard]] Surface BoxSurface(Vec3 size, float cornerRadius, int bevelSteps = kBevelSteps);
[[nodiscard]] Surface BallSurface(Vec3 radii, const Section& section);
[[nodiscard]] Surface TorusSurface(float radius, float thickness, const Section& section);
/// `profile` is (radius, height) from the bottom up; both ends are closed.
[[nodiscard]] Surface LatheSurface(std::span<const Vec2> profile, const Section& section);
/// A skin through two or more rings, with `steps` bands between neighbours and ends that bulge by `dome` metres.
[[nodiscard]] Surface LoftSurface(std::span<const LoftRing> rings, int steps, float dome, const Section& section);
/// A polygon in the x-y plane that does not cross itself, `depth` thick along z.
[[nodiscard]] Surface OutlineSurface(std::vector<Vec2> outline, float depth);

/// Scales x and z by `top` at the highest point, fading to no change at the lowest.
void Taper(Surface& surface, Vec2 top);
/// Edges sharper than `creaseAngle` stay sharp; triangles without area are dropped.
[[nodiscard]] ShadedSurface Shade(const Surface& surface, float creaseAngle);

} // namespace varnel
