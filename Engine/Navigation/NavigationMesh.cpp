/*
 * Keeps a walkable mesh that is baked tile by tile, when a query first needs the ground there, and
 * finds routes over it. Nearest and FindRoute call Bake for the space they are about to look at,
 * then ask Detour. The set of baked tiles ties this together: Join adds to it, Forget takes from
 * it and Bake skips what it holds. Routes and corners are spans over two member arrays, so the
 * next search overwrites them.
 */
#include "Engine/Navigation/NavigationMesh.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Physics.h"

#include <atomic>
#include <thread>

namespace varnel {
namespace {

// Detour packs tile, polygon and a salt into one reference. With 32-bit references, 4096 tiles
// take 12 bits and 1024 polygons 10, which leaves 10 for the salt, the fewest that init accepts.
constexpr int kMostTiles = 4096;
constexpr int kMostPolygonsPerTile = 1024;
/// Fewer leave long paths across the city partial.
constexpr int kSearchNodes = 16384;
/// How far to the side of the straight line a search looks: first narrowly, then far enough to get round a block.
constexpr std::array kDetourMargins{4.0f, 24.0f, 64.0f};
constexpr float kLongestSearch = 2000;

} // namespace

NavigationMesh::NavigationMesh() {
    // The origin at zero and the square kTileSize give the mesh the same grid as TileAt, so a
    // TileIndex can be used for both.
    const dtNavMeshParams params{{0, 0, 0}, kTileSize, kTileSize, kMostTiles, kMostPolygonsPerTile};
    if (dtStatusFailed(_mesh.init(&params)) || dtStatusFailed(query.init(&_mesh, kSearchNodes)))
        throw std::runtime_error("The navigation mesh could not be created");
}

// The scene is read here, on the main thread; the tiles are then baked side by side, and joined to the mesh here
// again, since the mesh is not safe to change from several threads.
void NavigationMesh::Bake(const Bounds& region) {
    const NavigationSettings& settings = NavigationSettings::Current();
    std::vector<TileSource> sources;
    const auto [firstX, firstZ] = TileAt(region.Min());
    const auto [lastX, lastZ] = TileAt(region.Max());
    // Both ends are included. A square that yields no source is not marked as baked, so a later
    // call tries it again.
    for (int z = firstZ; z <= lastZ; ++z)
        for (int x = firstX; x <= lastX; ++x)
            if (!_baked.contains({x, z}))
                if (std::optional<TileSource> source = GatherTile({x, z}, settings))
                    sources.push_back(std::move(*source));

    std::vector<BakedTile> tiles(sources.size());
    BakeInParallel(sources, tiles, settings);
    for (std::size_t index = 0; index < sources.size(); ++index)
        Join(sources[index].tile, tiles[index]);
}

void NavigationMesh::BakeInParallel(std::span<const TileSource> sources, std::span<BakedTile> tiles,
                                    const NavigationSettings& settings) const {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each index is handed out once, so no two threads write the same element of `tiles`.
        for (std::size_t index = next++; index < sources.size(); index = next++)
            tiles[index] = BakeTile(sources[index], _links, settings);
    };
    // The calling thread works too, hence one less: 3 sources on 8 hardware threads give 2
    // helpers. With no sources the subtraction wraps to a huge number, which the size test in the
    // loop keeps from starting threads.
    const std::size_t helpers =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), sources.size()) - 1;
    // Declared after `next` and `work`, so the threads are joined before what they use is
    // destroyed.
    std::vector<std::jthread> threads;
    for (std::size_t helper = 0; helper < helpers && sources.size() > 1; ++helper)
        threads.emplace_back(work);
    work();
}

void NavigationMesh::Join(TileIndex index, BakedTile& tile) {
    // Marked even when there is no data, so that an empty tile is not baked again for every query.
    _baked.insert(index);
    if (!tile.data)
        return;
    // With this flag the mesh frees the data itself, but only once it has accepted the tile. Until
    // then `tile` stays the owner.
    if (dtStatusSucceed(_mesh.addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
        std::ignore = tile.data.release();
    else
        Log::Error("The navigation mesh has no room for the tile ({}, {})", index.first, index.second);
}

void NavigationMesh::AddLink(const LinkEnds& link) {
    _links.push_back(link);
    // Detour stores a link in the tile where it starts, so that is the one to bake again.
    Forget(TileAt(link.start));
}

void NavigationMesh::RemoveLink(ObjectId owner) {
    if (const auto link = std::ranges::find(_links, owner, &LinkEnds::owner); link != _links.end()) {
        Forget(TileAt(link->start));
        _links.erase(link);
    }
}

std::optional<MeshPoint> NavigationMesh::Nearest(Vec3 point, float maxDistance) {
    // Written as a negation so that NaN is turned away too.
    if (!IsFinite(point) || !(maxDistance >= 0))
        return std::nullopt;
    const Vec3 extents(std::min(maxDistance, kDetourMargins.back()));
    Bake({point, extents * 2.0f});
    MeshPoint nearest;
    query.findNearestPoly(&point.x, &extents.x, &filter, &nearest.polygon, &nearest.position.x);
    // The search covers a box, whose corners lie farther off than maxDistance, so the distance is
    // checked again here.
    return nearest.polygon && Distance(nearest.position, point) <= maxDistance ? std::optional(nearest) : std::nullopt;
}

Route NavigationMesh::FindRoute(const MeshPoint& start, Vec3 goal) {
    if (!(Distance(start.position, goal) < kLongestSearch))
        return {};
    std::optional<MeshPoint> end = Nearest(goal, kSnapDistance);
    // A goal in the air, too far above the mesh to snap to it, is tried again at the ground below.
    if (!end)
        if (const auto below = Physics::Raycast(goal, kDown, Physics::kUnlimited, NavigationSettings::Current().layers,
                                                Triggers::Ignore))
            end = Nearest(below->point, kSnapDistance);
    if (!end)
        return {};

    Route route;
    for (const float margin : kDetourMargins) {
        const std::size_t bakedBefore = _baked.size();
        BakeAlong(start.position, end->position, margin);
        // A wider margin can only change the result if it added tiles, so otherwise the earlier
        // partial route is kept.
        if (route.status == PathStatus::Invalid || _baked.size() != bakedBefore)
            route = Search(start, *end);
        if (route.status == PathStatus::Complete)
            break;
    }
    return route;
}

std::span<const Vec3> NavigationMesh::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) {
    int count = 0;
    if (!polygons.empty())
        query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &_corners[0].x,
                               nullptr, nullptr, &count, kLongestRoute);
    return std::span(_corners).first(static_cast<std::size_t>(count));
}

void NavigationMesh::BakeAlong(Vec3 from, Vec3 to, float margin) {
    // Stops lie no more than a margin apart, so neighbouring boxes overlap: 100 m with a margin of
    // 24 gives 5 steps of 20 m. The 1 also avoids dividing by zero when both ends coincide.
    const int stops = 1 + static_cast<int>(Distance(from, to) / margin);
    for (int stop = 0; stop <= stops; ++stop)
        Bake({Lerp(from, to, static_cast<float>(stop) / static_cast<float>(stops)), Vec3(2 * margin)});
}

void NavigationMesh::Forget(TileIndex tile) {
    // A tile baked empty has no reference in the mesh; removeTile then gets 0 and changes nothing.
    if (_baked.erase(tile) > 0)
        _mesh.removeTile(_mesh.getTileRefAt(tile.first, tile.second, 0), nullptr, nullptr);
}

Route NavigationMesh::Search(const MeshPoint& start, const MeshPoint& goal) {
    int count = 0;
    query.findPath(start.polygon, goal.polygon, &start.position.x, &goal.position.x, &filter, _polygons.data(), &count,
                   kLongestRoute);
    if (count == 0)
        return {};
    Route route{PathStatus::Complete, std::span(_polygons).first(static_cast<std::size_t>(count)), goal.position};
    // Detour ends at the polygon nearest the goal when it cannot reach it, and cuts a path that
    // overfills the array. Either way the last polygon is not the goal's, and the end moves to the
    // closest point on it.
    if (route.polygons.back() != goal.polygon) {
        route.status = PathStatus::Partial;
        query.closestPointOnPoly(route.polygons.back(), &goal.position.x, &route.end.x, nullptr);
    }
    return route;
}

} // namespace varnel
