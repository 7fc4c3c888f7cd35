#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Objects/Object.h"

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

/// Nothing when the square has no colliders at all, as before its scene is loaded.
[[nodiscard]] std::optional<BakedTile> BakeTile(TileIndex tile, std::span<const LinkEnds> links);

} // namespace varnel
