/*
 * Turns solid volumes into the data of one Detour tile. GatherTile copies the volumes out of the
 * scene, and BakeTile runs a TileBaker of its own for each call, so bakes share no working state.
 * Inside it, AddSolid fills a height field, BuildPolygons reduces that to polygons with height
 * detail, and Pack adds the links and serialises the lot. Each step reads what the one before left
 * in the members, so the order is fixed, and an early failure gives a tile without data.
 */
#include "Engine/Navigation/TileBaker.h"

#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace varnel {
namespace {

// A tile of 32 m is 64 cells wide, without its border.
constexpr float kCellSize = 0.5f;
constexpr float kCellHeight = 0.1f;
// The range of 800 m is 8000 cells of 0.1 m. Recast keeps span heights in 13 bits, at most 8191,
// so a taller range needs a coarser kCellHeight.
constexpr float kLowest = -50;
constexpr float kHighest = 750;
// Areas in cells of 0.25 square metres: walkable islands under 4 square metres are dropped, and
// regions under 100 are merged with a neighbour where possible.
constexpr int kSmallestRegionCells = 16;
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.3f;
// This and the next are in world units, unlike the outline error above, which is in cells.
constexpr float kHeightSampleSpacing = 4;
constexpr float kHeightError = 0.3f;
constexpr float kLinkSnapDistance = 1;

// The second constructor argument must be the Recast function that frees this very type.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int CellsUp(float metres) {
    return RoundToInt(metres / kCellHeight);
}

/// The lowest and highest point of a box on the vertical line through `foot`; they cross when it misses.
std::pair<float, float> VerticalExtent(Vec3 center, const glm::mat3& axes, Vec3 halfExtents, Vec3 foot) {
    // Each of the box's axes limits the heights at which the line is inside it, and the overlap of
    // the three is the answer. `foot` must be at height 0 for the results to be world heights. An
    // upright box centred at height 5 with half height 2 has offset -5 and rise 1, which gives 3
    // to 7.
    float low = kLowest;
    float high = kHighest;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = Dot(foot - center, axes[axis]);
        const float rise = axes[axis].y;
        // An axis lying flat does not limit the height, and dividing by its rise would blow up. It
        // can only tell whether the line passes beside the box.
        if (std::abs(rise) > kMinDirectionLength) {
            low = std::max(low, -offset / rise - halfExtents[axis] / std::abs(rise));
            high = std::min(high, -offset / rise + halfExtents[axis] / std::abs(rise));
        } else if (std::abs(offset) > halfExtents[axis]) {
            return {kHighest, kLowest};
        }
    }
    return {low, high};
}

int RadiusCells(const NavigationSettings& settings) {
    // Rounded up, so that the agent never gets less room than its radius: 0.6 m becomes 2 cells.
    return static_cast<int>(std::ceil(settings.agentRadius / kCellSize));
}

int BorderCells(const NavigationSettings& settings) {
    // Erosion also eats inwards from the outer edge of the field. The border must be wider than
    // the radius, or that would cut into the tile itself.
    return RadiusCells(settings) + 3;
}

/// The square with the border that the bake reads around it, so that tiles meet without seams.
Bounds TileBounds(TileIndex tile, const NavigationSettings& settings) {
    // With a radius of 0.6 m the border is 5 cells or 2.5 m, so tile (1, 0) reads x from 29.5 to
    // 66.5.
    const float border = static_cast<float>(BorderCells(settings)) * kCellSize;
    const Vec3 corner = Vec3(tile.first, 0, tile.second) * kTileSize;
    return Bounds::FromCorners(corner + Vec3(-border, kLowest, -border),
                               corner + Vec3(kTileSize + border, kHighest, kTileSize + border));
}

class TileBaker {
public:
    TileBaker(TileIndex tile, const NavigationSettings& settings) : _settings(settings), _tile(tile) {
        const Bounds bounds = TileBounds(tile, settings);
        _min = bounds.Min();
        _max = bounds.Max();
    }

    BakedTile Bake(std::span<const Volume> solids, std::span<const LinkEnds> links) {
        // The area is square, so one count serves for both width and depth.
        const int cells = RoundToInt((_max.x - _min.x) / kCellSize);
        if (!rcCreateHeightfield(&_context, *_solids, cells, cells, &_min.x, &_max.x, kCellSize, kCellHeight))
            return {};
        for (const Volume& solid : solids)
            AddSolid(solid);
        return BuildPolygons() ? Pack(links) : BakedTile{};
    }

private:
    // Filled column by column rather than from triangles, so that a building has no floor inside it.
    // A round shape counts as its box, with no footing on top.
    void AddSolid(const Volume& volume) {
        const glm::mat3 axes = glm::mat3_cast(volume.rotation);
        // The radius is added on all three axes, which gives the box that encloses the round
        // shape.
        Volume box{volume.center, volume.rotation, volume.halfExtents + volume.radius};
        // Widened by half a cell, so that a thin wall cannot slip between two columns.
        for (int axis = 0; axis < 3; ++axis)
            box.halfExtents[axis] += (std::abs(axes[axis].x) + std::abs(axes[axis].z)) * kCellSize / 2;

        // The upward part of a surface's normal is the cosine of its slope: at 45 degrees it must
        // be at least 0.71.
        const float leastNormalHeight = std::cos(Radians(_settings.steepestSlope));
        // The top of an upright box is flat, so it is walkable without asking for its normal.
        const bool isUpright = axes[1].y > 1 - kMinDirectionLength;
        // Clamped to the field first, so a box reaching in from outside cannot give a negative
        // cell. At the far edge the division gives the width itself, one past the last column,
        // hence the limits in the loops.
        const glm::ivec3 first((glm::max(box.GetBounds().Min(), _min) - _min) / kCellSize);
        const glm::ivec3 last((glm::min(box.GetBounds().Max(), _max) - _min) / kCellSize);
        for (int z = first.z; z <= std::min(last.z, _solids->height - 1); ++z) {
            for (int x = first.x; x <= std::min(last.x, _solids->width - 1); ++x) {
                // The centre of the column, at height 0 as VerticalExtent needs it.
                const Vec3 foot = Vec3(_min.x, 0, _min.z) + (Vec3(x, 0, z) + Vec3(0.5f, 0, 0.5f)) * kCellSize;
                const auto [low, high] = VerticalExtent(box.center, axes, box.halfExtents, foot);
                if (low > high)
                    continue;
                const bool isWalkable =
                    volume.radius == 0 && (isUpright || box.NormalAt(foot + kUp * high).y >= leastNormalHeight);
                // Every span is at least one cell thick. A slab from 0 to 0.02 m has both ends
                // round to cell 500, so its bottom is moved to 499. With a top of at least 1, the
                // bottom cannot fall below zero, which would wrap in an unsigned short.
                const int top = std::max(1, CellsUp(high - kLowest));
                // The last argument lets merged spans whose tops are within one cell of each other
                // stay walkable if either was.
                rcAddSpan(&_context, *_solids, x, z,
                          static_cast<unsigned short>(std::min(CellsUp(low - kLowest), top - 1)),
                          static_cast<unsigned short>(top), isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 1);
            }
        }
    }

    bool BuildPolygons() {
        const int height = CellsUp(_settings.agentHeight);
        const int climb = CellsUp(_settings.stepHeight);
        // This makes low steps beside walkable ground walkable. It must run before the headroom
        // filter, since it could otherwise mark spans again that the filter had ruled out.
        rcFilterLowHangingWalkableObstacles(&_context, climb, *_solids);
        rcFilterWalkableLowHeightSpans(&_context, height, *_solids);
        const Owned<rcCompactHeightfield> floors{rcAllocCompactHeightfield(), &rcFreeCompactHeightfield};
        const Owned<rcContourSet> outlines{rcAllocContourSet(), &rcFreeContourSet};
        // The chain stops at the first step that fails. The counts are tested as well, so a tile
        // with nothing to walk on ends the same way and is never packed.
        return rcBuildCompactHeightfield(&_context, height, climb, *_solids, *floors) &&
               rcErodeWalkableArea(&_context, _radiusCells, *floors) &&
               rcBuildRegionsMonotone(&_context, *floors, _borderCells, kSmallestRegionCells, kMergedRegionCells) &&
               rcBuildContours(&_context, *floors, kOutlineErrorCells, 0, *outlines) && outlines->nconts > 0 &&
               rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons) && _polygons->npolys > 0 &&
               rcBuildPolyMeshDetail(&_context, *_polygons, *floors, kHeightSampleSpacing, kHeightError, *_heights);
    }

    BakedTile Pack(std::span<const LinkEnds> links) {
        // A default query filter passes only polygons with some flag set, and Recast leaves them
        // at zero. Without this, no search would find anything.
        std::fill_n(_polygons->flags, _polygons->npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = _polygons->verts;
        params.vertCount = _polygons->nverts;
        params.polys = _polygons->polys;
        params.polyAreas = _polygons->areas;
        params.polyFlags = _polygons->flags;
        params.polyCount = _polygons->npolys;
        params.nvp = _polygons->nvp;
        params.detailMeshes = _heights->meshes;
        params.detailVerts = _heights->verts;
        params.detailVertsCount = _heights->nverts;
        params.detailTris = _heights->tris;
        params.detailTriCount = _heights->ntris;
        // Detour calls the second grid axis y; here it is the world's z. The layer stays 0, the
        // one Forget asks for.
        std::tie(params.tileX, params.tileY) = _tile;
        // Recast has already taken the border off these bounds, so they cover just the tile's own
        // square.
        std::ranges::copy(_polygons->bmin, params.bmin);
        std::ranges::copy(_polygons->bmax, params.bmax);
        params.walkableHeight = _settings.agentHeight;
        params.walkableRadius = _settings.agentRadius;
        params.walkableClimb = _settings.stepHeight;
        params.cs = kCellSize;
        params.ch = kCellHeight;

        std::vector<float> ends;
        std::vector<unsigned char> directions;
        // Every link is offered to every tile, and Detour keeps those that start inside it. Each
        // takes six floats, start before end.
        for (const LinkEnds& link : links) {
            ends.insert(ends.end(), {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
            directions.push_back(link.isBidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        }
        // The params hold bare pointers, so these arrays must live until dtCreateNavMeshData
        // returns.
        const std::vector<float> radii(links.size(), kLinkSnapDistance);
        const std::vector<unsigned short> flags(links.size(), 1);
        // The same area as the polygons have, so that the default filter prices a link like ground
        // of the same length.
        const std::vector<unsigned char> areas(links.size(), RC_WALKABLE_AREA);
        params.offMeshConVerts = ends.data();
        params.offMeshConDir = directions.data();
        params.offMeshConRad = radii.data();
        params.offMeshConFlags = flags.data();
        params.offMeshConAreas = areas.data();
        params.offMeshConCount = static_cast<int>(links.size());

        BakedTile baked;
        unsigned char* data = nullptr;
        if (dtCreateNavMeshData(&params, &data, &baked.size))
            baked.data.reset(data);
        return baked;
    }

    // Must stay ahead of the two cell counts, which are initialised from it in the order of
    // declaration.
    const NavigationSettings& _settings;
    const int _radiusCells = RadiusCells(_settings);
    const int _borderCells = BorderCells(_settings);
    TileIndex _tile;
    Vec3 _min;
    Vec3 _max;
    // False turns off Recast's logging and timers.
    rcContext _context{false};
    Owned<rcHeightfield> _solids{rcAllocHeightfield(), &rcFreeHeightField};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), &rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), &rcFreePolyMeshDetail};
};

} // namespace

std::optional<TileSource> GatherTile(TileIndex tile, const NavigationSettings& settings) {
    const Bounds bounds = TileBounds(tile, settings);
    auto colliders =
        Physics::OverlapAll({bounds.center, kIdentity, bounds.Extents()}, settings.layers, Triggers::Ignore);
    // Colliders of a rigidbody can move with it, while a baked tile stays as it is. A square with
    // no other colliders counts as having none.
    std::erase_if(colliders, [](const Handle<Collider>& collider) { return bool(collider->AttachedRigidbody()); });
    if (colliders.empty())
        return std::nullopt;
    TileSource source{tile, {}};
    source.solids.reserve(colliders.size());
    for (const Handle<Collider>& collider : colliders)
        source.solids.push_back(collider->GetVolume());
    return source;
}

BakedTile BakeTile(const TileSource& source, std::span<const LinkEnds> links, const NavigationSettings& settings) {
    return TileBaker(source.tile, settings).Bake(source.solids, links);
}

} // namespace varnel
