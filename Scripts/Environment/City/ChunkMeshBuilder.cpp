#include "Scripts/Environment/City/ChunkMeshBuilder.h"

#include "Engine/Math/RandomSource.h"

namespace varnel {
namespace {

// Window cells of the facade shader.
constexpr float kStoreyHeight = 3.5f;
constexpr float kWindowWidth = 3;
constexpr float kShopWindowWidth = 6;
constexpr int kLightPatterns = 24;

constexpr float kKerbHeight = 0.15f;
constexpr float kMarkingHeight = 0.02f;
constexpr float kParapetHeight = 1;
constexpr float kParapetThickness = 0.35f;
constexpr float kCorniceHeight = 0.5f;
constexpr float kCorniceOut = 0.25f;
constexpr float kLampHeight = 6;
constexpr float kLampInset = 0.8f;
/// From the post to the lamp head.
constexpr float kLampReach = 1.5f;
/// The light hangs just below the lamp head.
constexpr float kLampLightDrop = 0.5f;
/// Roof furniture keeps this far from the parapet and from each other.
constexpr float kRoofMargin = 1.5f;
/// On a fight roof, furniture stays within this band along the rim.
constexpr float kFightRoofRim = 4;

/// The corners of a footprint, counter-clockwise seen from above, so that each side runs from left to right as seen
/// from outside.
std::array<Vec2, 4> Corners(const Footprint& area) {
    const Vec2 min = area.min;
    const Vec2 max = area.Max();
    return {{{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}}};
}

Vec3 Ground3(Vec2 point, float height) {
    return {point.x, height, point.y};
}

bool Overlaps(const Footprint& a, const Footprint& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

Footprint Grown(const Footprint& area, float margin) {
    return {area.min - Vec2(margin), area.size + Vec2(2 * margin)};
}

} // namespace

Vec3 LampPlace::Light() const {
    return Ground3(foot + out * kLampReach, kKerbHeight + kLampHeight - kLampLightDrop);
}

std::vector<LampPlace> LampPlaces(const CityPlan& plan, const BlockPlan& block) {
    std::vector<LampPlace> lamps;
    const std::array<Vec2, 4> corners = Corners(Grown(block.area, -kLampInset));
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Vec2 from = corners[side];
        const Vec2 to = corners[(side + 1) % corners.size()];
        const float length = Distance(from, to);
        const Vec2 along = (to - from) / std::max(length, 1.0f);
        // Outwards, towards the street: the sides run counter-clockwise.
        const Vec2 out{along.y, -along.x};
        const int count = std::max(1, static_cast<int>(length / std::max(plan.lampSpacing, 1.0f)));
        for (int lamp = 0; lamp < count; ++lamp)
            lamps.push_back(
                {from + along * (length * (static_cast<float>(lamp) + 0.5f) / static_cast<float>(count)), out});
    }
    return lamps;
}

ChunkMeshBuilder::ChunkMeshBuilder(const CityPlan& plan, const CityLayout& layout, Vec3 origin)
    : _plan(plan), _layout(layout) {
    _builder.frame.position = -origin;
}

MeshData ChunkMeshBuilder::Build(const CityChunk& chunk, ChunkDetail detail) {
    Ground(chunk.ground, 0, _plan.asphalt);
    for (const BlockPlan* block : chunk.blocks) {
        Block(*block, detail);
        for (const BuildingPlan& building : block->buildings)
            Building(building, detail);
    }
    return _builder.Take();
}

MeshData ChunkMeshBuilder::BuildRoofFurniture(const CityChunk& chunk) {
    for (const BlockPlan* block : chunk.blocks)
        for (const BuildingPlan& building : block->buildings)
            for (const BuildingTier& tier : building.tiers)
                RoofFurniture(building, tier);
    return _builder.Take();
}

void ChunkMeshBuilder::Ground(const Footprint& area, float height, Color color) {
    const Vec2 min = area.min;
    const Vec2 max = area.Max();
    _builder.color = color;
    _builder.emission = 0;
    _builder.Quad(Ground3(min, height), Ground3({min.x, max.y}, height), Ground3(max, height),
                  Ground3({max.x, min.y}, height), {});
}

void ChunkMeshBuilder::Block(const BlockPlan& block, ChunkDetail detail) {
    const Color surface = block.isPlaza ? _plan.plaza : _plan.pavement;
    if (detail == ChunkDetail::Silhouette)
        Ground(block.area, kKerbHeight, surface);
    else
        Box(Ground3(block.area.Center(), kKerbHeight / 2), {block.area.size.x, kKerbHeight, block.area.size.y},
            surface);
    if (detail != ChunkDetail::Silhouette)
        Markings(block, detail);
    if (detail == ChunkDetail::Full) {
        Lamps(block);
        if (block.isPlaza)
            PlazaFurnishings(block);
    }
}

void ChunkMeshBuilder::Building(const BuildingPlan& building, ChunkDetail detail) {
    for (std::size_t tier = 0; tier < building.tiers.size(); ++tier) {
        const BuildingTier& storeys = building.tiers[tier];
        Walls(building, tier, detail);
        Ground(storeys.footprint, storeys.top, building.roof);
        if (detail == ChunkDetail::Silhouette)
            continue;
        Parapet(storeys);
    }
}

void ChunkMeshBuilder::Walls(const BuildingPlan& building, std::size_t tier, ChunkDetail detail) {
    const BuildingTier& level = building.tiers[tier];
    const float base = tier == 0 ? 0 : building.tiers[tier - 1].top;
    const bool hasShopFront =
        tier == 0 && building.hasShopFront && detail != ChunkDetail::Silhouette && level.top >= 2 * kStoreyHeight;
    const float windowsFrom = hasShopFront ? kStoreyHeight : base;
    // Whole numbers of v count the storeys from the ground up, so the tiers of a building continue one pattern.
    const float firstStorey = 1 + std::round(windowsFrom / kStoreyHeight);
    const float storeys = std::max(1.0f, std::round((level.top - windowsFrom) / kStoreyHeight));
    const std::array<Vec2, 4> corners = Corners(level.footprint);
    _builder.color = building.wall;
    _builder.emission = 0;
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Vec2 left = corners[side];
        const Vec2 right = corners[(side + 1) % corners.size()];
        const float width = Distance(left, right);
        // Each side lights its own windows.
        const int pattern = static_cast<int>((building.seed + side) % kLightPatterns);
        const float columns = std::max(1.0f, std::round(width / kWindowWidth));
        _builder.Quad(Ground3(left, windowsFrom), Ground3(left, level.top), Ground3(right, level.top),
                      Ground3(right, windowsFrom),
                      {{FacadeU(building.windowStyle, pattern), firstStorey}, {columns, storeys}});
        if (hasShopFront) {
            const float shops = std::max(1.0f, std::round(width / kShopWindowWidth));
            _builder.Quad(Ground3(left, base), Ground3(left, kStoreyHeight), Ground3(right, kStoreyHeight),
                          Ground3(right, base), {{FacadeU(WindowStyle::ShopFront, pattern), 1}, {shops, 1}});
        }
    }
    if (detail != ChunkDetail::Silhouette && tier == 0 && building.tiers.size() > 1) {
        const Footprint& area = level.footprint;
        Box(Ground3(area.Center(), level.top - kCorniceHeight / 2),
            {area.size.x + 2 * kCorniceOut, kCorniceHeight, area.size.y + 2 * kCorniceOut}, _plan.trim);
    }
}

void ChunkMeshBuilder::Parapet(const BuildingTier& tier) {
    const Footprint& area = tier.footprint;
    const float y = tier.top + kParapetHeight / 2;
    const Vec2 center = area.Center();
    const Vec2 half = area.size * 0.5f - Vec2(kParapetThickness / 2);
    Box({center.x, y, center.y - half.y}, {area.size.x, kParapetHeight, kParapetThickness}, _plan.trim);
    Box({center.x, y, center.y + half.y}, {area.size.x, kParapetHeight, kParapetThickness}, _plan.trim);
    const float inner = area.size.y - 2 * kParapetThickness;
    Box({center.x - half.x, y, center.y}, {kParapetThickness, kParapetHeight, inner}, _plan.trim);
    Box({center.x + half.x, y, center.y}, {kParapetThickness, kParapetHeight, inner}, _plan.trim);
}

void ChunkMeshBuilder::RoofFurniture(const BuildingPlan& building, const BuildingTier& tier) {
    RandomSource random(building.seed ^ static_cast<std::uint64_t>(tier.top * 16));
    const Footprint roof = Grown(tier.footprint, -(kParapetThickness + kRoofMargin));
    if (roof.size.x < 2 || roof.size.y < 2)
        return;
    const bool isTop = &tier == &building.tiers.back();
    const Footprint clear = Grown(roof, -kFightRoofRim);
    std::vector<Footprint> taken;
    const auto place = [&](Vec2 size) -> std::optional<Vec2> {
        constexpr int kTries = 12;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const Vec2 room = glm::max(roof.size - size, Vec2(0));
            const Footprint spot{roof.min + Vec2(random.Value(), random.Value()) * room, size};
            if (size.x > roof.size.x || size.y > roof.size.y)
                return std::nullopt;
            if (building.isFightRoof && Overlaps(spot, clear))
                continue;
            if (std::ranges::any_of(taken, [&](const Footprint& other) { return Overlaps(Grown(spot, 1), other); }))
                continue;
            taken.push_back(spot);
            return spot.Center();
        }
        return std::nullopt;
    };

    const float y = tier.top;
    const float area = roof.size.x * roof.size.y;
    constexpr float kAreaPerItem = 90;
    constexpr int kMostItems = 9;
    const int count = std::clamp(static_cast<int>(area / kAreaPerItem), 1, isTop ? kMostItems : 2);
    if (isTop && area > 40)
        if (const auto at = place({3, 4}))
            Box(Ground3(*at, y + 1.5f), {3, 3, 4}, building.wall * Color{0.85f, 0.85f, 0.85f});
    if (isTop && building.hasAntenna)
        if (const auto at = place({1, 1})) {
            const float height = random.Range(8, 18);
            Cylinder(Ground3(*at, y + height / 2), {0.3f, height, 0.3f}, _plan.metal);
            Sphere(Ground3(*at, y + height), Vec3(0.8f), Color{1, 0.22f, 0.3f}, 1);
        }
    for (int item = 0; item < count; ++item) {
        const float kind = random.Value();
        if (kind < 0.25f && isTop && area > 150) {
            const float radius = random.Range(1.5f, 2.4f);
            if (const auto at = place(Vec2(2 * radius))) {
                for (const Vec2 leg : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
                    Box(Ground3(*at + leg * radius * 0.6f, y + 1.25f), {0.25f, 2.5f, 0.25f}, _plan.metal);
                Cylinder(Ground3(*at, y + 4), {2 * radius, 3, 2 * radius}, _plan.tank);
                Cylinder(Ground3(*at, y + 6), {2.1f * radius, 1, 2.1f * radius}, _plan.tank * Color{0.7f, 0.7f, 0.7f},
                         0);
            }
        } else if (kind < 0.6f) {
            if (const auto at = place({2, 1.4f})) {
                Box(Ground3(*at, y + 0.55f), {2, 1.1f, 1.4f}, _plan.trim);
                Cylinder(Ground3(*at, y + 1.15f), {0.9f, 0.1f, 0.9f}, _plan.metal);
            }
        } else if (const auto at = place({1.2f, 1.2f})) {
            Box(Ground3(*at, y + 0.4f), {1, 0.8f, 1}, _plan.metal);
            Box(Ground3(*at, y + 0.9f), {1.3f, 0.2f, 1.3f}, _plan.metal);
        }
    }
}

void ChunkMeshBuilder::Lamps(const BlockPlan& block) {
    for (const LampPlace& lamp : LampPlaces(_plan, block)) {
        const Vec2 at = lamp.foot;
        const Vec2 out = lamp.out;
        Cylinder(Ground3(at, kKerbHeight + kLampHeight / 2), {0.2f, kLampHeight, 0.2f}, _plan.lampPost);
        const Vec2 arm = at + out * 0.8f;
        Box(Ground3(arm, kKerbHeight + kLampHeight),
            {0.15f + std::abs(out.x) * 1.6f, 0.15f, 0.15f + std::abs(out.y) * 1.6f}, _plan.lampPost);
        Box(Ground3(at + out * kLampReach, kKerbHeight + kLampHeight - 0.15f), {0.6f, 0.2f, 0.6f}, _plan.lampLight, 1);
    }
}

void ChunkMeshBuilder::Markings(const BlockPlan& block, ChunkDetail detail) {
    // Each block marks the street to its south and to its west, so every street between two blocks is marked once.
    const Footprint ground = _layout.GroundOf(block.cell);
    const Footprint& area = block.area;
    const float southStreet = area.min.y - ground.min.y;
    const float westStreet = area.min.x - ground.min.x;
    constexpr float kStripeWidth = 0.6f;
    constexpr float kStripeGap = 0.6f;
    constexpr int kStripes = 6;
    constexpr float kDash = 3;
    constexpr float kDashGap = 4;
    const float crossing = kStripes * (kStripeWidth + kStripeGap);
    const Color paint = _plan.marking;
    for (const float x : {area.min.x + 1.0f, area.Max().x - 1.0f - crossing})
        for (int stripe = 0; stripe < kStripes; ++stripe)
            Box({x + kStripeWidth / 2 + static_cast<float>(stripe) * (kStripeWidth + kStripeGap), kMarkingHeight / 2,
                 area.min.y - southStreet / 2},
                {kStripeWidth, kMarkingHeight, southStreet - 2}, paint);
    for (const float z : {area.min.y + 1.0f, area.Max().y - 1.0f - crossing})
        for (int stripe = 0; stripe < kStripes; ++stripe)
            Box({area.min.x - westStreet / 2, kMarkingHeight / 2,
                 z + kStripeWidth / 2 + static_cast<float>(stripe) * (kStripeWidth + kStripeGap)},
                {westStreet - 2, kMarkingHeight, kStripeWidth}, paint);
    if (detail != ChunkDetail::Full)
        return;
    for (float x = area.min.x + crossing + 2; x + kDash < area.Max().x - crossing - 2; x += kDash + kDashGap)
        Box({x + kDash / 2, kMarkingHeight / 2, area.min.y - southStreet / 2}, {kDash, kMarkingHeight, 0.25f}, paint);
    for (float z = area.min.y + crossing + 2; z + kDash < area.Max().y - crossing - 2; z += kDash + kDashGap)
        Box({area.min.x - westStreet / 2, kMarkingHeight / 2, z + kDash / 2}, {0.25f, kMarkingHeight, kDash}, paint);
}

void ChunkMeshBuilder::PlazaFurnishings(const BlockPlan& block) {
    const Vec2 center = block.area.Center();
    const float y = kKerbHeight;
    Cylinder(Ground3(center, y + 0.4f), {14, 0.8f, 14}, _plan.trim);
    Cylinder(Ground3(center, y + 0.45f), {12.6f, 0.8f, 12.6f}, _plan.water);
    Cylinder(Ground3(center, y + 1.5f), {1.2f, 3, 1.2f}, _plan.trim);
    const Vec2 reach = block.area.size * 0.3f;
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        const Vec2 at = center + corner * reach;
        Box(Ground3(at, y + 0.4f), {3, 0.8f, 3}, _plan.trim);
        Cylinder(Ground3(at, y + 1.6f), {0.4f, 2, 0.4f}, _plan.lampPost);
        Sphere(Ground3(at, y + 3.6f), {4.5f, 4, 4.5f}, _plan.foliage);
        Box(Ground3(center + corner * Vec2(reach.x * 0.55f, 0), y + 0.25f), {0.6f, 0.5f, 3}, _plan.tank);
    }
}

void ChunkMeshBuilder::Box(Vec3 center, Vec3 size, Color color, float glow) {
    const std::size_t first = _builder.Data().vertices.size();
    _builder.color = color;
    _builder.emission = glow;
    _builder.Box(center, size);
    MakePlain(first);
}

void ChunkMeshBuilder::Cylinder(Vec3 center, Vec3 size, Color color, float topScale, float glow) {
    constexpr int kSides = 8;
    const std::size_t first = _builder.Data().vertices.size();
    _builder.color = color;
    _builder.emission = glow;
    _builder.Cylinder({center, kIdentity, size}, kSides, topScale);
    MakePlain(first);
}

void ChunkMeshBuilder::Sphere(Vec3 center, Vec3 size, Color color, float glow) {
    constexpr int kSides = 8;
    const std::size_t first = _builder.Data().vertices.size();
    _builder.color = color;
    _builder.emission = glow;
    _builder.Sphere({center, kIdentity, size}, kSides);
    MakePlain(first);
}

void ChunkMeshBuilder::MakePlain(std::size_t first) {
    std::vector<Vertex>& vertices = _builder.Data().vertices;
    for (std::size_t i = first; i < vertices.size(); ++i)
        vertices[i].uv = {0, 0};
}

} // namespace varnel
