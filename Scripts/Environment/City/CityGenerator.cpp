/*
 * Turns a city plan into scene objects once, when the component wakes. The layout is computed
 * first and kept in `_layout`; the chunks and the later steps read their blocks from it. Per
 * chunk, `ChunkMeshBuilder` supplies what is drawn, while colliders, lamp lights and grapple edges
 * are separate objects built from the same block data. Ground, boundary, grapple points and the
 * traffic graph then cover the whole city. `BuildChunk` runs per chunk, and nothing is built if
 * the plan or its districts are absent.
 */
#include "Scripts/Environment/City/CityGenerator.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Environment/City/Buildings/Building.h"
#include "Scripts/Environment/City/Buildings/BuildingLOD.h"
#include "Scripts/Environment/City/ChunkMeshBuilder.h"
#include "Scripts/Environment/City/TrafficGraph.h"

namespace varnel {
namespace {

/// Turns local z downwards and local y to world z, so that a building's scale reads (width, depth, height).
const Quat kLaidFlat = Euler(90, 0, 0);
// The cross-section of a grapple edge's trigger: the box is this thick in the two directions
// across the roof edge and as long as the side it lies on.
constexpr float kEdgeThickness = 0.6f;
// Shared by the boundary and the ground: the ground collider is widened by this much on each side
// so that it also lies under the walls.
constexpr float kWallThickness = 4;
constexpr float kGroundDepth = 2;
// Both the top of the block colliders and the height at which a plaza's grapple point stands, so
// the point rests on the raised block and not on the street at 0.
constexpr float kKerbHeight = 0.15f;
constexpr float kSeawallHeight = 1.2f;
// Sets the water surface and the foot of the seawall together, so the drawn wall meets the water
// without a gap.
constexpr float kWaterDepth = 1.5f;
constexpr float kWaterReach = 1500;
/// Any lightmap turns the street glow on; the city has just the one.
constexpr int kStreetGlowLightmap = 0;

// Centre and size are in the object's own space, so its scale applies to them: a building tier
// passes a unit box and lets the scale stretch it. Calling this again on one object adds a further
// collider, which is how the ground gathers its blocks.
void AddBox(SceneObject& object, Vec3 center, Vec3 size, bool isTrigger = false) {
    object.AddComponent<BoxCollider>([&](BoxCollider& box) {
        box.center = center;
        box.size = size;
        box.isTrigger = isTrigger;
    });
}

/// The middle lines of the avenues between blocks, from block edges in pairs; the streets along the city's edge and
/// the narrower streets are left out. An avenue is told from a street by its width.
std::vector<float> InnerAvenueLines(const std::vector<float>& blockEdges, const CityPlan& plan) {
    // The limit lies halfway between the two widths: with streets of 12 and avenues of 20 a gap
    // must exceed 16 to count as an avenue. With equal widths the two can't be told apart, and the
    // result is empty.
    const float widest = (plan.streetWidth + plan.avenueWidth) / 2;
    std::vector<float> lines;
    for (std::size_t edge = 1; edge + 1 < blockEdges.size(); edge += 2)
        if (plan.avenueWidth > plan.streetWidth && blockEdges[edge + 1] - blockEdges[edge] > widest)
            lines.push_back((blockEdges[edge] + blockEdges[edge + 1]) / 2);
    return lines;
}

/// Two places along each block of a side of the city, a quarter of its length in from either end, from block edges
/// in pairs.
std::vector<float> BlockQuarters(const std::vector<float>& blockEdges) {
    // A block from 10 to 50 is 40 long and gives 20 and 40.
    std::vector<float> quarters;
    for (std::size_t edge = 0; edge + 1 < blockEdges.size(); edge += 2) {
        const float length = blockEdges[edge + 1] - blockEdges[edge];
        quarters.push_back(blockEdges[edge] + length / 4);
        quarters.push_back(blockEdges[edge + 1] - length / 4);
    }
    return quarters;
}

SceneObject& Child(SceneObject& parent, std::string name, std::string_view layer) {
    SceneObject& child = parent.CreateChild(std::move(name));
    child.SetLayer(Layer::Named(layer));
    return child;
}

} // namespace

VARNEL_REGISTER(CityGenerator)

void CityGenerator::Awake() {
    // Both checks come before any child is created, so a plan that fails them leaves the object
    // without a city and `_layout` empty.
    if (!plan) {
        Log::Error("CityGenerator on {} has no plan", Owner().Name());
        return;
    }
    if (plan->districts.empty()) {
        Log::Error("CityPlan {}: districts is empty, so there is no city to build", plan->Name());
        return;
    }
    // Must be stored before the split: the chunks point at the blocks inside `_layout`, so laying
    // out a local copy, or changing the block list during the loop, would leave them dangling.
    _layout = LayOutCity(*plan);
    for (const CityChunk& chunk : SplitIntoChunks(_layout, plan->chunkBlocks))
        BuildChunk(chunk);
    BuildGround();
    BuildBoundary();
    PlaceGrapplePoints();
    LayTrafficGraph(Owner(), *plan, _layout);
}

// The chunk's root stands at the middle of its ground at height 0, and its mesh and prop boxes are
// relative to that point. The root therefore has to be placed before the first builder reads its
// position as origin.
void CityGenerator::BuildChunk(const CityChunk& chunk) {
    const Vec2 center = chunk.ground.Center();
    SceneObject& root = Owner().CreateChild(fmt::format("Chunk {}-{}", chunk.cell.x, chunk.cell.y));
    root.SetLocalPosition({center.x, 0, center.y});

    std::vector<Handle<SceneObject>> models;
    std::vector<Bounds> solids;
    const auto addRenderer = [&](SceneObject& model, MeshData&& mesh) -> MeshRenderer& {
        auto& renderer = model.AddComponent<MeshRenderer>();
        renderer.material = plan->material;
        // The street glow of lamps and shop fronts, which the day-night clock switches with the lightmaps.
        renderer.lightmapIndex = kStreetGlowLightmap;
        renderer.SetOwnMesh(std::move(mesh));
        return renderer;
    };
    // The level number is cast straight to `ChunkDetail`, so the order of the enum is the order of
    // the models handed to `BuildingLOD`, nearest first. Adding a detail means keeping
    // `kChunkDetailCount` in step.
    for (int level = 0; level < kChunkDetailCount; ++level) {
        SceneObject& model = root.CreateChild(fmt::format("LOD{}", level));
        ChunkMeshBuilder builder(*plan, _layout, root.Position());
        const auto detail = static_cast<ChunkDetail>(level);
        addRenderer(model, builder.Build(chunk, detail));
        // Roof furniture is built by the same builder as the full mesh, and the solids are taken
        // only after both, since they gather in the builder as pieces are drawn. Taking them
        // earlier would lose the collision boxes of tanks and vents. The furniture hangs below the
        // full model but has a renderer of its own, which lets it have its own draw distance.
        if (detail == ChunkDetail::Full) {
            MeshRenderer& furniture =
                addRenderer(model.CreateChild("RoofFurniture"), builder.BuildRoofFurniture(chunk));
            if (plan->props)
                furniture.drawDistance = plan->props->roofs.drawDistance;
            solids = builder.TakeSolids();
        }
        models.emplace_back(&model);
        if (lightmapParents)
            lightmapParents->Add(&model);
    }
    root.AddComponent<BuildingLOD>([&](BuildingLOD& lod) { lod.SetLODModels(std::move(models)); });

    BuildLampLights(root, chunk);
    // The boxes go on a child of the root and not of a detail model, so collisions don't depend on
    // which level is shown.
    BuildProps(root, solids);
    SceneObject& buildings = root.CreateChild("Buildings");
    for (const BlockPlan* block : chunk.blocks)
        for (std::size_t index = 0; index < block->buildings.size(); ++index)
            BuildBuilding(buildings, block->buildings[index],
                          fmt::format("Building {}-{}-{}", block->cell.x, block->cell.y, index));
}

void CityGenerator::BuildLampLights(SceneObject& parent, const CityChunk& chunk) const {
    if (!environment || !plan->props)
        return;
    SceneObject& lamps = parent.CreateChild("Lamps");
    for (const BlockPlan* block : chunk.blocks)
        for (const LampPlace& place : LampPlaces(*plan, plan->props->lamp, *block)) {
            SceneObject& lamp = lamps.CreateChild("Lamp");
            lamp.SetPosition(place.light);
            auto& light = lamp.AddComponent<Light>([&](Light& made) {
                made.type = LightType::Point;
                made.range = lampRange;
            });
            // Lights are added to the environment's list chunk by chunk; nothing here empties it
            // first.
            environment->streetLights.emplace_back(light);
        }
}

void CityGenerator::BuildProps(SceneObject& chunk, const std::vector<Bounds>& solids) {
    // A chunk without solid props gets no "Props" object at all.
    if (solids.empty())
        return;
    SceneObject& props = Child(chunk, "Props", "Prop");
    for (const Bounds& solid : solids)
        AddBox(props, solid.center, solid.size);
}

// Tiers become siblings below `parent`, not children of one another, so the scale of one doesn't
// distort the next. The first tier has the plain name and later ones add their index, as in
// "Building 1-2-0 Tier 1".
void CityGenerator::BuildBuilding(SceneObject& parent, const BuildingPlan& building, const std::string& name) {
    for (std::size_t tier = 0; tier < building.tiers.size(); ++tier) {
        const BuildingTier& level = building.tiers[tier];
        const Vec2 center = level.footprint.Center();
        const Vec3 size{level.footprint.size.x, level.footprint.size.y, level.top};
        SceneObject& object = Child(parent, tier == 0 ? name : fmt::format("{} Tier {}", name, tier), "Building");
        // The object's origin is at the roof and its local z points down, so the box from z 0 to
        // 1, scaled by the tier's top, fills the space from roof to street. A tier with its top at
        // 42 above one at 21 has a collider from 42 to 0 that passes through the lower tier.
        object.SetPosition({center.x, level.top, center.y});
        object.SetLocalRotation(kLaidFlat);
        object.SetLocalScale(size);
        AddBox(object, {0, 0, 0.5f}, kOne);

        SceneObject& edges = Child(object, "Edges", "GrapplePoint");
        edges.SetLocalTransform({kZero, Inverse(kLaidFlat), 1.0f / size});
        const Vec2 half = level.footprint.size * 0.5f;
        const std::array<std::pair<const char*, Vec3>, 4> sides{{{"South", {0, 0, -half.y}},
                                                                 {"East", {half.x, 0, 0}},
                                                                 {"North", {0, 0, half.y}},
                                                                 {"West", {-half.x, 0, 0}}}};
        for (const auto& [side, at] : sides) {
            SceneObject& edge = Child(edges, fmt::format("Edge {}", side), "GrapplePoint");
            edge.SetLocalPosition(at);
            // `at.x` is 0 for the south and north sides, which run along x; the other two run
            // along z. On a footprint of 20 by 30 the south and north edges are 20 long, the east
            // and west ones 30. The boxes are triggers, so they don't stop bodies at the roof's
            // rim.
            const float length = at.x == 0 ? level.footprint.size.x : level.footprint.size.y;
            AddBox(edge, kZero,
                   at.x == 0 ? Vec3{length, kEdgeThickness, kEdgeThickness}
                             : Vec3{kEdgeThickness, kEdgeThickness, length},
                   true);
            edge.AddComponent<BuildingEdgeGrapple>();
        }
        object.AddComponent<Building>([&](Building& marker) { marker._pointsParent = &edges; });
    }
}

void CityGenerator::PlaceGrapplePoints() {
    if (!grapplePoint)
        return;
    // The points are placed in three kinds: plazas at kerb height, fight roofs at the height of
    // the building over the middle of its last tier, and avenues at street level.
    SceneObject& points = Owner().CreateChild("Grapple Points");
    const auto place = [&](Vec2 at, float height) {
        SceneObject& point = Instantiate(*grapplePoint, &points);
        point.SetPosition({at.x, height, at.y});
    };
    for (const BlockPlan& block : _layout.blocks) {
        if (block.isPlaza)
            place(block.area.Center(), kKerbHeight);
        for (const BuildingPlan& building : block.buildings)
            if (building.isFightRoof && !building.tiers.empty())
                place(building.tiers.back().footprint.Center(), building.Height());
    }
    // Over the avenues that run north and south, two across the road beside each block, so that from anywhere on
    // them one is in reach up ahead. The gantry's beam runs along x, across the avenue.
    for (const float x : InnerAvenueLines(_layout.blockEdgesX, *plan))
        for (const float z : BlockQuarters(_layout.blockEdgesZ))
            place({x, z}, 0);
}

void CityGenerator::BuildGround() {
    SceneObject& ground = Child(Owner(), "Ground", "Ground");
    const Vec2 size = _layout.bounds.size;
    // The box is centred half its depth below 0, which puts its upper face exactly at street
    // level. Each block then adds a box from 0 up to the kerb height, so the pavement is a step
    // above the road.
    AddBox(ground, {0, -kGroundDepth / 2, 0}, {size.x + 2 * kWallThickness, kGroundDepth, size.y + 2 * kWallThickness});
    for (const BlockPlan& block : _layout.blocks) {
        const Vec2 center = block.area.Center();
        AddBox(ground, {center.x, kKerbHeight / 2, center.y}, {block.area.size.x, kKerbHeight, block.area.size.y});
    }
}

void CityGenerator::BuildBoundary() {
    SceneObject& boundary = Child(Owner(), "Boundary", "Boundary");
    const Vec2 half = _layout.bounds.size * 0.5f;
    const Vec2 center = _layout.bounds.Center();
    const float height = plan->boundaryHeight;
    MeshBuilder seawall;
    seawall.color = plan->trim;
    for (const float sign : {-1.0f, 1.0f}) {
        // Wall positions and sizes leave the height at 0 so that collider and drawn wall can each
        // add their own: the collider rises from 0 to `boundaryHeight`, while the mesh spans the
        // water to the low top of the seawall.
        const Vec3 alongX{center.x, 0, center.y + sign * (half.y + kWallThickness / 2)};
        const Vec3 alongZ{center.x + sign * (half.x + kWallThickness / 2), 0, center.y};
        // The walls along x run on past the corners by a thickness at either end, and those along
        // z fit between them. For a city 400 across they are 408 and 400 long, which closes the
        // corners without overlap.
        const Vec3 sizeX{2 * half.x + 2 * kWallThickness, 0, kWallThickness};
        const Vec3 sizeZ{kWallThickness, 0, 2 * half.y};
        AddBox(boundary, alongX + kUp * (height / 2), sizeX + kUp * height);
        AddBox(boundary, alongZ + kUp * (height / 2), sizeZ + kUp * height);
        constexpr float kWallTop = kSeawallHeight;
        constexpr float kWallFoot = -kWaterDepth;
        // With a top at 1.2 and a foot at -1.5 the box is 2.7 high around a centre at -0.15.
        seawall.Box(alongX + kUp * ((kWallTop + kWallFoot) / 2), sizeX + kUp * (kWallTop - kWallFoot));
        seawall.Box(alongZ + kUp * ((kWallTop + kWallFoot) / 2), sizeZ + kUp * (kWallTop - kWallFoot));
    }
    // Plain faces: no windows on the wall.
    MeshData wall = seawall.Take();
    for (Vertex& vertex : wall.vertices)
        vertex.uv = {0, 0};
    auto& wallRenderer = boundary.AddComponent<MeshRenderer>();
    wallRenderer.material = plan->material;
    wallRenderer.SetOwnMesh(std::move(wall));

    SceneObject& water = Child(boundary, "Water", "Default");
    MeshBuilder surface;
    surface.color = plan->water;
    // The longer half side is used in both directions, so the water is a square: a city 400 across
    // gets 1700 each way from its centre. It also runs on beneath the city.
    const float reach = std::max(half.x, half.y) + kWaterReach;
    const auto corner = [&](float x, float z) {
        return Vec3{center.x + x * reach, -kWaterDepth, center.y + z * reach};
    };
    // The corners go round so that the cross product of the first two sides points up; the reverse
    // order would turn the face downwards.
    surface.Quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), {});
    auto& waterRenderer = water.AddComponent<MeshRenderer>();
    waterRenderer.material = waterMaterial;
    waterRenderer.castsShadows = false;
    waterRenderer.SetOwnMesh(surface.Take());
}

} // namespace varnel
