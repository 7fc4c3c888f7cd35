#pragma once

#include "Engine/Scene/Template.h"

namespace varnel {

/// Lays copies of a wall along a regular polygon, its concentric rings and its spokes, under the child "Walls". Runs
/// by hand, and on its first frame when `generateOnStart` is set. The wall template is authored one metre long along
/// its local x axis; copies are stretched to their segment and to `wallHeight`. The innermost ring has radius 0, so
/// its walls have no length.
class PolygonGridWallGenerator : public Component {
public:
    int sides = 4;
    /// Metres from the centre to a corner.
    float radius = 5;
    float wallHeight = 2;
    /// Rings inside the outer wall, and pieces of each spoke.
    int gridDensity = 3;
    bool includeRadialWalls = true;
    bool includeConcentricWalls = true;
    Handle<Template> wallTemplate;
    bool generateOnStart = true;
    bool clearExistingWalls = true;
    Handle<SceneObject> wallContainer;

    /// Without a template it reports an error and leaves the container as cleared.
    void GeneratePolygonGrid();
    void InitializeContainer();
    void ClearExistingWalls() const;
    /// False, after the error, without a template.
    bool CreateOuterWalls();
    void CreateConcentricWalls();
    void CreateRadialWalls();
    /// In the container's space.
    void CreateWallBetweenPoints(Vec3 point1, Vec3 point2, const std::string& wallName);

    /// Corner `k` of the ring of that radius, in the container's space.
    [[nodiscard]] Vec3 Corner(int k, float ringRadius) const;

private:
    void Start() override;
    void OnDrawGizmos() override;

    VARNEL_CLASS(PolygonGridWallGenerator, Component, sides, radius, wallHeight, gridDensity, includeRadialWalls,
                 includeConcentricWalls, wallTemplate, generateOnStart, clearExistingWalls, wallContainer,
                 GeneratePolygonGrid, ClearExistingWalls)
};

} // namespace varnel
