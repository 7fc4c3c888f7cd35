#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Objects/Object.h"
#include "Engine/Physics/Volume.h"

#include <recastnavigation/DetourAlloc.h>

// Private to this layer: turns the colliders in one square of the world into a tile of the mesh.
namespace varnel {

inline constexpr float kTileSize = 32;

using TileIndex = std::pair<int, int>;

[[nodiscard]] inline TileIndex TileAt(Vec3 point) {
    return {static_cast<int>(std::floor(point.x / kTileSize)), static_cast<int>(std::floor(point.z / kTileSize))};
}

struct LinkEnds {
    ObjectId owner;
    Vec3 start = kZero;
    Vec3 end = kZero;
    bool isBidirectional = true;
};

struct BakedTile {
    /// Null where nothing is walkable.
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, &dtFree};
    int size = 0;
};

class NavigationSettings;

/// What a tile is baked from, read from the scene on the main thread so that the bake itself can run anywhere.
struct TileSource {
    TileIndex tile;
    std::vector<Volume> solids;
};

/// Main thread. Nothing when the square has no colliders at all, as before its scene is loaded.
[[nodiscard]] std::optional<TileSource> GatherTile(TileIndex tile, const NavigationSettings& settings);

/// Any thread: touches nothing but its arguments, which must outlive the call.
[[nodiscard]] BakedTile BakeTile(const TileSource& source, std::span<const LinkEnds> links,
                                 const NavigationSettings& settings);

} // namespace varnel
