/*
 * Builds debug shapes out of single gizmo lines. A plane is laid out flat in x and z around its
 * centre, and one rotation carries its corners and inner lines onto the normal; a curve is sampled
 * into a chain of segments.
 */
#include "Scripts/Core/Utilities/DebugDrawing.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Render/Gizmos.h"
#include "Scripts/Core/Utilities/Utility.h"

namespace varnel::Utility {
namespace {

constexpr float kMinNormalLength = 0.00001f;
constexpr float kMinSquaredSize = 1e-10f;
constexpr Vec2 kFallbackSize{10, 10};
/// Lines each way that read as a filled quad.
constexpr int kFillDensity = 32;

/// Lines across the plane at `density` - 1 even steps, each way.
void DrawAcross(Vec3 center, Quat turn, Vec2 half, int density, Color color) {
    // Starts at 1 and stops before `density` because the outline already covers the edges. With a
    // density of 10, `share` runs from -0.8 to 0.8 in steps of 0.2, giving nine lines each way.
    for (int i = 1; i < density; ++i) {
        const float share = -1 + 2 * static_cast<float>(i) / static_cast<float>(density);
        Gizmos::DrawLine(center + turn * Vec3(half.x * share, 0, -half.y),
                         center + turn * Vec3(half.x * share, 0, half.y), color);
        Gizmos::DrawLine(center + turn * Vec3(-half.x, 0, half.y * share),
                         center + turn * Vec3(half.x, 0, half.y * share), color);
    }
}

} // namespace

void DrawPlane(Vec3 center, Vec3 normal, Vec2 size, Color color, bool wireframe, bool grid, int gridDensity) {
    const Quat turn = FromToRotation(kUp, Length(normal) < kMinNormalLength ? kUp : Normalized(normal));
    const Vec2 half = (SquaredLength(size) < kMinSquaredSize ? kFallbackSize : size) / 2.0f;
    // The corners go round the plane in order; the outline joins neighbours and the diagonals join
    // 0 with 2 and 1 with 3, so a changed order would break both.
    const std::array<Vec3, 4> corners{center + turn * Vec3(-half.x, 0, -half.y),
                                      center + turn * Vec3(half.x, 0, -half.y), center + turn * Vec3(half.x, 0, half.y),
                                      center + turn * Vec3(-half.x, 0, half.y)};
    for (std::size_t i = 0; i < corners.size(); ++i)
        Gizmos::DrawLine(corners[i], corners[(i + 1) % corners.size()], color);
    Gizmos::DrawLine(corners[0], corners[2], color);
    Gizmos::DrawLine(corners[1], corners[3], color);
    // The fill takes precedence: with `wireframe` off, `grid` and `gridDensity` are ignored.
    if (!wireframe)
        DrawAcross(center, turn, half, kFillDensity, color);
    else if (grid && gridDensity > 1)
        DrawAcross(center, turn, half, gridDensity, color);
}

void DrawQuadraticBezier(Vec3 start, Vec3 middle, Vec3 target, int segments, bool useHandles) {
    if (useHandles)
        return;
    Vec3 from = start;
    // Each segment starts where the last one ended. With 4 segments the samples lie at 0.25, 0.5,
    // 0.75 and 1; with 0 or fewer, nothing is drawn and the division is not reached.
    for (int i = 1; i <= segments; ++i) {
        const Vec3 to =
            CalculateQuadraticBezierPoint(static_cast<float>(i) / static_cast<float>(segments), start, middle, target);
        Gizmos::DrawLine(from, to, Colors::kWhite);
        from = to;
    }
}

} // namespace varnel::Utility
