#pragma once

#include "Engine/Render/MeshBuilder.h"
#include "Scripts/Environment/City/CityLayout.h"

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

/// A street lamp on a block's kerb: where its post stands, and the way its arm reaches out over the street.
struct LampPlace {
    Vec2 foot;
    Vec2 out;

    /// Where its light hangs, in the world.
    [[nodiscard]] Vec3 Light() const;
};

/// The lamps along each side of a block, about `lampSpacing` apart.
[[nodiscard]] std::vector<LampPlace> LampPlaces(const CityPlan& plan, const BlockPlan& block);

/// Builds the mesh of one chunk of the city for the facade shader: walls carry window cells in their uv, and every
/// other face has uv (0, 0) and is drawn plain. Positions are relative to `origin`.
class ChunkMeshBuilder {
public:
    ChunkMeshBuilder(const CityPlan& plan, const CityLayout& layout, Vec3 origin);

    [[nodiscard]] MeshData Build(const CityChunk& chunk, ChunkDetail detail);
    /// The tanks, vents and antennas on the chunk's roofs, which the full level shows as a fine detail: hidden behind
    /// parapets from the street, they are over half of its triangles.
    [[nodiscard]] MeshData BuildRoofFurniture(const CityChunk& chunk);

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

    /// A box with plain faces.
    void Box(Vec3 center, Vec3 size, Color color, float glow = 0);
    void Cylinder(Vec3 center, Vec3 size, Color color, float topScale = 1, float glow = 0);
    void Sphere(Vec3 center, Vec3 size, Color color, float glow = 0);
    /// Makes what was added since `first` plain.
    void MakePlain(std::size_t first);

    const CityPlan& _plan;
    const CityLayout& _layout;
    MeshBuilder _builder;
};

} // namespace varnel
