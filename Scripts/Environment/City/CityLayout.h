#pragma once

#include "Scripts/Environment/City/CityPlan.h"

namespace varnel {

/// A footprint on the ground plane: x along world x, y along world z.
using Footprint = Rect;

/// One storey-stack of a building: walls from the ground to `top` over its footprint. A building that steps back has
/// several, each standing on the one below and narrower than it.
struct BuildingTier {
    Footprint footprint;
    float top = 0;
};

struct BuildingPlan {
    /// Widest first.
    std::vector<BuildingTier> tiers;
    const CityDistrict* district = nullptr;
    Color wall;
    Color roof;
    WindowStyle windowStyle = WindowStyle::Punched;
    bool hasShopFront = false;
    bool hasAntenna = false;
    /// A roof kept clear of furniture in the middle, for fights.
    bool isFightRoof = false;
    /// Picks its lit windows and its roof furniture.
    std::uint64_t seed = 0;

    [[nodiscard]] float Height() const { return tiers.empty() ? 0 : tiers.back().top; }
};

struct BlockPlan {
    /// Kerb to kerb: the pavement runs around its edge.
    Footprint area;
    /// The column and row of the block in the street grid.
    glm::ivec2 cell{0, 0};
    bool isPlaza = false;
    std::vector<BuildingPlan> buildings;
};

/// Everything the city is made of, as plain numbers, before any object exists.
struct CityLayout {
    /// Inside the boundary walls.
    Footprint bounds;
    /// The edges of the blocks along x and along z, in pairs: [start of block 0, end of block 0, start of block 1,
    /// ...].
    std::vector<float> blockEdgesX;
    std::vector<float> blockEdgesZ;
    /// Row by row (z), then column by column (x).
    std::vector<BlockPlan> blocks;
    glm::ivec2 blockCount{0, 0};

    [[nodiscard]] std::size_t BuildingCount() const;
    /// The ground that belongs to a block: itself and the half of each street beside it, out to the bounds.
    [[nodiscard]] Footprint GroundOf(glm::ivec2 cell) const;
};

/// A square of blocks that is merged into one mesh per level of detail, with the streets around them.
struct CityChunk {
    glm::ivec2 cell{0, 0};
    Footprint ground;
    std::vector<const BlockPlan*> blocks;
};

/// `blocksAcross` blocks along each side per chunk; at least one.
[[nodiscard]] std::vector<CityChunk> SplitIntoChunks(const CityLayout& layout, int blocksAcross);

/// Lays out streets, blocks, lots and buildings from the plan and its seed. A plan that leaves no room for a block
/// gives a layout without blocks.
[[nodiscard]] CityLayout LayOutCity(const CityPlan& plan);

} // namespace varnel
