/*
 * Computes points on a regular polygon and stretches one wall between each pair.
 * GeneratePolygonGrid prepares the container, empties it if asked, then lays the outer walls, the
 * rings and the spokes; all of them get their points from Corner and end in
 * CreateWallBetweenPoints. The container must be found first, since clearing and wall creation
 * both work on it. OnDrawGizmos previews the layout from the settings alone, without needing
 * generated walls.
 */
#include "Scripts/Environment/Geometry/PolygonGridWallGenerator.h"

#include "Engine/Core/Log.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Render/Gizmos.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {
namespace {

constexpr std::string_view kContainerName = "Walls";
constexpr float kFullTurnDegrees = 360;
constexpr float kCornerGizmoRadius = 0.2f;
constexpr Color kOuterGizmoColor{1, 0.9215686f, 0.0156863f, 1};
constexpr Color kRingGizmoColor{0.5f, 0.5f, 1, 0.8f};
constexpr Color kSpokeGizmoColor{1, 0.5f, 0.5f, 0.8f};

} // namespace

VARNEL_REGISTER(PolygonGridWallGenerator)

void PolygonGridWallGenerator::Start() {
    if (generateOnStart)
        GeneratePolygonGrid();
}

// Corner 0 lies on the x axis and the others follow towards z: with 4 sides and radius 5, corner 1
// is at 90 degrees, (0, 0, 5). `sides` must not be zero here; the callers' loops and guards see to
// that.
Vec3 PolygonGridWallGenerator::Corner(int k, float ringRadius) const {
    const float theta = glm::radians(static_cast<float>(k) * kFullTurnDegrees / static_cast<float>(sides));
    return {ringRadius * std::cos(theta), 0, ringRadius * std::sin(theta)};
}

void PolygonGridWallGenerator::GeneratePolygonGrid() {
    InitializeContainer();
    if (clearExistingWalls)
        ClearExistingWalls();
    if (!CreateOuterWalls())
        return;
    if (includeConcentricWalls && gridDensity > 0)
        CreateConcentricWalls();
    if (includeRadialWalls && sides > 0)
        CreateRadialWalls();
}

void PolygonGridWallGenerator::InitializeContainer() {
    // Found by name, so a later run reuses the container of an earlier one instead of adding
    // another.
    wallContainer = Owner().Find(kContainerName);
    if (!wallContainer)
        wallContainer = Owner().CreateChild(std::string(kContainerName));
}

void PolygonGridWallGenerator::ClearExistingWalls() const {
    if (!wallContainer)
        return;
    // Destroyed at once, because the loop ends only when the child list has shrunk to nothing.
    while (!wallContainer->Children().empty())
        wallContainer->Children().back()->DestroyNow();
}

bool PolygonGridWallGenerator::CreateOuterWalls() {
    if (!wallTemplate) {
        Log::Error("Wall template is not assigned!");
        return false;
    }
    // The modulo closes the polygon: with 4 sides the last wall joins corner 3 to corner 0.
    for (int i = 0; i < sides; ++i)
        CreateWallBetweenPoints(Corner(i, radius), Corner((i + 1) % sides, radius), fmt::format("OuterWall_{}", i));
    return true;
}

void PolygonGridWallGenerator::CreateConcentricWalls() {
    for (int ring = 1; ring <= gridDensity; ++ring) {
        // With density 3 and radius 5 the rings have radii 3.33, 1.67 and 0. The casts matter: in
        // whole numbers the quotient would be 0 for every ring.
        const float ringRadius = static_cast<float>(gridDensity - ring) / static_cast<float>(gridDensity) * radius;
        for (int c = 0; c < sides; ++c)
            CreateWallBetweenPoints(Corner(c, ringRadius), Corner((c + 1) % sides, ringRadius),
                                    fmt::format("ConcentricWall_{}_{}", ring, c));
    }
}

void PolygonGridWallGenerator::CreateRadialWalls() {
    for (int spoke = 0; spoke < sides; ++spoke) {
        const Vec3 corner = Corner(spoke, radius);
        if (gridDensity == 1) {
            CreateWallBetweenPoints(kZero, corner, fmt::format("RadialWall_{}", spoke));
            continue;
        }
        const auto density = static_cast<float>(gridDensity);
        // With density 3, a spoke of radius 5 is cut at 1.67 and 3.33, where the rings meet it.
        for (int piece = 0; piece < gridDensity; ++piece)
            CreateWallBetweenPoints(corner * (static_cast<float>(piece) / density),
                                    corner * (static_cast<float>(piece + 1) / density),
                                    fmt::format("RadialWall_{}_{}", spoke, piece));
    }
}

void PolygonGridWallGenerator::CreateWallBetweenPoints(Vec3 point1, Vec3 point2, const std::string& wallName) {
    if (!wallTemplate || !wallContainer)
        return;
    SceneObject& wall = Instantiate(*wallTemplate, wallContainer);
    wall.SetName(wallName);
    const Vec3 along = point2 - point1;
    // The wall's x axis turns about the vertical onto the segment.
    const float yaw = glm::degrees(std::atan2(-along.z, along.x));
    // From (5, 0, 0) to (0, 0, 5), the wall is centred on (2.5, 0, 2.5), turned by -135 degrees
    // and 7.07 long.
    wall.SetLocalTransform({(point1 + point2) * 0.5f, AngleAxis(yaw, kUp), {Length(along), wallHeight, 1}});
}

void PolygonGridWallGenerator::OnDrawGizmos() {
    if (sides <= 0)
        return;
    const auto ring = [&](float ringRadius, Color color) {
        for (int k = 0; k < sides; ++k)
            Gizmos::DrawLine(Owner().TransformPoint(Corner(k, ringRadius)),
                             Owner().TransformPoint(Corner((k + 1) % sides, ringRadius)), color);
    };
    ring(radius, kOuterGizmoColor);
    for (int k = 0; k < sides; ++k)
        Gizmos::DrawSphere(Owner().TransformPoint(Corner(k, radius)), kCornerGizmoRadius, kOuterGizmoColor);
    // The same radii as in CreateConcentricWalls; change both together.
    if (includeConcentricWalls && gridDensity > 0)
        for (int i = 1; i <= gridDensity; ++i)
            ring(static_cast<float>(gridDensity - i) / static_cast<float>(gridDensity) * radius, kRingGizmoColor);
    if (includeRadialWalls)
        for (int k = 0; k < sides; ++k)
            Gizmos::DrawLine(Owner().Position(), Owner().TransformPoint(Corner(k, radius)), kSpokeGizmoColor);
}

} // namespace varnel
