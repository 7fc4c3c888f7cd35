#pragma once

#include "Engine/Navigation/Navigation.h"
#include "Engine/Navigation/TileBaker.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <set>

namespace varnel {

struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position = kZero;
};

struct Route {
    PathStatus status = PathStatus::Invalid;
    std::span<const dtPolyRef> polygons;
    Vec3 end = kZero;
};

/// Private to this layer: the tiles baked so far, and searches that bake those they need.
/// A returned span lasts until the same method is called again.
class NavigationMesh {
public:
    static constexpr int kLongestRoute = 1024;
    /// How far from the mesh a place may be and still count as on it.
    static constexpr float kSnapDistance = 3;

    NavigationMesh();

    /// Bakes every tile of the region that is not baked yet, on as many threads as the machine has.
    void Bake(const Bounds& region);
    void AddLink(const LinkEnds& link);
    void RemoveLink(ObjectId owner);

    [[nodiscard]] std::optional<MeshPoint> Nearest(Vec3 point, float maxDistance);
    [[nodiscard]] Route FindRoute(const MeshPoint& start, Vec3 goal);
    /// The turning points of the shortest way through the polygons, both ends included.
    [[nodiscard]] std::span<const Vec3> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons);

    dtNavMeshQuery query;
    const dtQueryFilter filter;

private:
    void BakeInParallel(std::span<const TileSource> sources, std::span<BakedTile> tiles,
                        const NavigationSettings& settings) const;
    void Join(TileIndex index, BakedTile& tile);
    void BakeAlong(Vec3 from, Vec3 to, float margin);
    void Forget(TileIndex tile);
    [[nodiscard]] Route Search(const MeshPoint& start, const MeshPoint& goal);

    dtNavMesh _mesh;
    std::set<TileIndex> _baked;
    std::vector<LinkEnds> _links;
    std::array<dtPolyRef, kLongestRoute> _polygons{};
    std::array<Vec3, kLongestRoute> _corners{};
};

} // namespace varnel
