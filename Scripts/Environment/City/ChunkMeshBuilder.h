#pragma once

#include "Engine/Render/Meshes/MeshBuilder.h"
#include "Scripts/Environment/City/CityLayout.h"
#include "Scripts/Environment/City/CityProps.h"

namespace varnel {

/// How much of a chunk its mesh shows, nearest first.
enum class ChunkDetail {
    /// Lamps, road markings and plaza furnishings; roof furniture comes as a mesh of its own.
    Full,
    /// Buildings with parapets and shop fronts, kerbs and crossings.
    Plain,
    /// Windowed boxes on flat ground.
    Silhouette,
};
inline constexpr int kChunkDetailCount = 3;

/// A street lamp on a block's kerb: where its post stands, the way its arm reaches out over the street, and where
/// its light hangs, in the world.
struct LampPlace {
    Vec2 foot;
    Vec2 out;
    Vec3 light;
};

/// The lamps along each side of a block, about `lampSpacing` apart.
[[nodiscard]] std::vector<LampPlace> LampPlaces(const CityPlan& plan, const StreetLamp& lamp, const BlockPlan& block);

/// Builds the mesh of one chunk of the city for the facade shader: walls carry window cells in their uv, and every
/// other face has uv (0, 0) and is drawn plain. Positions are relative to `origin`. The props come from the plan's
/// `props`; a plan without them has bare streets and roofs.
class ChunkMeshBuilder {
public:
    ChunkMeshBuilder(const CityPlan& plan, const CityLayout& layout, Vec3 origin);

    [[nodiscard]] MeshData Build(const CityChunk& chunk, ChunkDetail detail);
    /// The tanks, vents and antennas on the chunk's roofs, which only the full level shows: hidden behind parapets from
    /// the street, they are over half of its triangles.
    [[nodiscard]] MeshData BuildRoofFurniture(const CityChunk& chunk);
    /// The boxes that stand in collisions for the solid pieces of the props drawn so far, relative to `origin`, and
    /// forgets them: the lamps and plaza furnishings of the full level and the roof furniture.
    [[nodiscard]] std::vector<Bounds> TakeSolids() { return std::exchange(_solids, {}); }

private:
    void Ground(const Footprint& area, float height, Color color);
    void Block(const BlockPlan& block, ChunkDetail detail);
    void Building(const BuildingPlan& building, ChunkDetail detail);
    void Walls(const BuildingPlan& building, std::size_t tier, ChunkDetail detail);
    void Parapet(const BuildingTier& tier);
    void RoofFurniture(const BuildingPlan& building, const BuildingTier& tier);
    void Lamps(const BlockPlan& block);
    void Markings(const BlockPlan& block, ChunkDetail detail);
    void PlazaFurnishings(const BlockPlan& block);
    /// Draws pieces from their foot, spread `scale` times across; `wall` stands in for the paint that asks for it.
    /// Their solid pieces get a box each, or `asOne` one box around them all.
    void Pieces(const std::vector<PropPiece>& pieces, Vec3 foot, float scale, std::optional<Color> wall,
                bool asOne = false);
    /// Keeps the box that stands for a drawn piece in collisions.
    void Solid(const Bounds& box);

    /// A box with plain faces.
    void Box(Vec3 center, Vec3 size, Color color, float glow = 0);
    void Cylinder(Vec3 center, Vec3 size, Color color, float topScale = 1, float glow = 0);
    void Sphere(Vec3 center, Vec3 size, Color color, float glow = 0);
    /// Makes what was added since `first` plain.
    void MakePlain(std::size_t first);

    const CityPlan& _plan;
    const CityLayout& _layout;
    /// Null without props.
    const CityProps* _props;
    Vec3 _origin;
    MeshBuilder _builder;
    std::vector<Bounds> _solids;
};

} // namespace varnel
