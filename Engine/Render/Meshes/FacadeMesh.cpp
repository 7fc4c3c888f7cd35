/*
 * Builds a block from four walls and a roof, without a floor. The walls' uv counts whole window
 * cells from an offset that carries style and light pattern.
 */
#include "Engine/Render/Meshes/FacadeMesh.h"

#include "Engine/Render/Meshes/MeshBuilder.h"

namespace varnel {

VARNEL_REGISTER(FacadeMesh)

namespace {

constexpr float kStyleStep = 100;
constexpr float kLightPatternStep = 1000;

} // namespace

float FacadeU(WindowStyle style, int lightPattern) {
    // Pattern 3 with a style of value 2 gives 3200. A wall of 8 cells then runs to 3208, so a wall
    // needs fewer than 100 cells to stay within its style's step.
    return static_cast<float>(lightPattern) * kLightPatternStep + static_cast<float>(style) * kStyleStep;
}

MeshData FacadeMesh::Build() const {
    MeshBuilder builder;
    builder.color = color;
    const Vec3 half = size * 0.5f;
    const float u0 = FacadeU(style, seed);
    // Rounded so that no cell is cut: 30 m at 3.5 m gives 9 storeys, each stretched to about 3.33
    // m. The limits prevent division by zero and a wall without storeys.
    const float storeys = std::max(1.0f, std::round(size.y / std::max(cell.y, 0.1f)));
    // Each wall, seen from the front: bottom left, top left, top right, bottom right.
    const std::array<std::array<Vec3, 2>, 4> walls{{{Vec3{-half.x, 0, -half.z}, Vec3{half.x, 0, -half.z}},
                                                    {Vec3{half.x, 0, -half.z}, Vec3{half.x, 0, half.z}},
                                                    {Vec3{half.x, 0, half.z}, Vec3{-half.x, 0, half.z}},
                                                    {Vec3{-half.x, 0, half.z}, Vec3{-half.x, 0, -half.z}}}};
    for (const auto& [left, right] : walls) {
        const float cells = std::max(1.0f, std::round(Distance(left, right) / std::max(cell.x, 0.1f)));
        const Vec3 up{0, size.y, 0};
        builder.Quad(left, left + up, right + up, right, {{u0, 0}, {cells, storeys}});
    }
    // A v of 0 all over keeps the roof plain.
    builder.Quad(Vec3{-half.x, size.y, -half.z}, Vec3{-half.x, size.y, half.z}, Vec3{half.x, size.y, half.z},
                 Vec3{half.x, size.y, -half.z}, {{0, 0}, {0, 0}});
    return builder.Take();
}

} // namespace varnel
