/*
 * Turns a planned city chunk into one mesh of ground, blocks, walls, parapets, markings, lamps and
 * plaza pieces, leaving more out at lower detail; roof furniture becomes a mesh of its own. The
 * drawing helpers append to one `_builder`, whose colour and emission carry over from call to
 * call, so each helper sets both before it draws. Lamps, plaza pieces and roof pieces also add
 * collision boxes to `_solids`. Input is in the plan's coordinates, while vertices and solids come
 * out relative to `_origin`.
 */
#include "Scripts/Environment/City/ChunkMeshBuilder.h"

#include "Engine/Math/RandomSource.h"

namespace varnel {
namespace {

// Window cells of the facade shader.
constexpr float kStoreyHeight = 3.5f;
// A wanted width, not an exact one: a wall gets a whole number of windows, so a 10 m side has 3 of
// about 3.33 m.
constexpr float kWindowWidth = 3;
constexpr float kShopWindowWidth = 6;
constexpr int kLightPatterns = 24;

constexpr float kKerbHeight = 0.15f;
// Markings are thin boxes standing on the asphalt, which puts their tops 0.02 above it rather than
// in the same plane.
constexpr float kMarkingHeight = 0.02f;
constexpr float kParapetHeight = 1;
constexpr float kParapetThickness = 0.35f;
constexpr float kCorniceHeight = 0.5f;
constexpr float kCorniceOut = 0.25f;
/// A roof narrower than this inside its margin has no furniture.
constexpr float kLeastRoofSide = 2;
/// Tries at finding a free spot for a piece of roof furniture before it is left out.
constexpr int kRoofSpotTries = 12;
/// The side of a square of the same area as a regular octagon, as a share of the octagon's width corner to corner.
constexpr float kRoundSolidShare = 0.84f;

/// The corners of a footprint, counter-clockwise seen from above, so that each side runs from left to right as seen
/// from outside.
std::array<Vec2, 4> Corners(const Footprint& area) {
    // A footprint at (0, 0) of size (4, 6) gives (0, 0), (4, 0), (4, 6), (0, 6). The walls and the
    // lamps' outward direction both depend on this order.
    const Vec2 min = area.min;
    const Vec2 max = area.Max();
    return {{{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}}};
}

// The y of a plan point is the world's z.
Vec3 Ground3(Vec2 point, float height) {
    return {point.x, height, point.y};
}

// The comparisons are strict, so footprints that only share an edge, such as 0 to 2 and 2 to 4, do
// not overlap.
bool Overlaps(const Footprint& a, const Footprint& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

// A negative margin shrinks the area on all sides: 10 with margin -1 becomes 8. Shrinking by more
// than half a side gives a negative size, which callers have to check.
Footprint Grown(const Footprint& area, float margin) {
    return {area.min - Vec2(margin), area.size + Vec2(2 * margin)};
}

/// Free spots on a roof for its furniture, at random, each kept `spacing` clear of the others and, on a fight roof,
/// within the band along the rim.
class RoofSpots {
public:
    // `_clear` is the roof without its rim, the part kept free on a fight roof. The random source
    // is held by reference: it must outlive this object, and each try moves the caller's sequence
    // on.
    RoofSpots(const Footprint& roof, const RoofFurnitureSet& set, bool isFightRoof, RandomSource& random)
        : _roof(roof),
          _clear(Grown(roof, -set.fightRoofRim)),
          _spacing(set.spacing),
          _isFightRoof(isFightRoof),
          _random(random) {}

    /// The middle of a free spot of that size; nothing when none was found.
    std::optional<Vec2> Place(Vec2 size) {
        for (int attempt = 0; attempt < kRoofSpotTries; ++attempt) {
            // The range left for the spot's lower corner: a piece 2 wide on a roof 10 wide can
            // start from 0 to 8.
            const Vec2 room = glm::max(_roof.size - size, Vec2(0));
            const Footprint spot{_roof.min + Vec2(_random.Value(), _random.Value()) * room, size};
            // Tested after the random draws, so a piece that is too large still uses up one try's
            // numbers. Moving the test up would change the furniture that follows on the same
            // roof.
            if (size.x > _roof.size.x || size.y > _roof.size.y)
                return std::nullopt;
            if (_isFightRoof && Overlaps(spot, _clear))
                continue;
            // Growing one of the two is enough for the gap: a spot from 0 to 2 with spacing 1
            // reaches 3, so a piece that starts at 3 is accepted.
            if (std::ranges::any_of(_taken,
                                    [&](const Footprint& other) { return Overlaps(Grown(spot, _spacing), other); }))
                continue;
            _taken.push_back(spot);
            return spot.Center();
        }
        return std::nullopt;
    }

private:
    Footprint _roof;
    Footprint _clear;
    float _spacing;
    bool _isFightRoof;
    RandomSource& _random;
    std::vector<Footprint> _taken;
};

/// The box that stands in collisions for a piece drawn there: a round piece's is the square of the same area as its
/// eight-sided outline, which strays least from it.
Bounds SolidOf(PropShape shape, Vec3 center, Vec3 size) {
    // Only the horizontal sides shrink: a cylinder 2 wide gets a box 1.68 wide at its full height.
    const Vec3 across = shape == PropShape::Box ? Vec3(1) : Vec3{kRoundSolidShare, 1, kRoundSolidShare};
    return {center, size * across};
}

/// The kind whose share of the spots a draw from 0 to 1 falls in, or the next one after it that fits the roof.
const RoofFurnitureKind* KindFor(const std::vector<RoofFurnitureKind>& kinds, float draw, bool isTop, float area) {
    // Added up in double, so that the shares of the content meet where the same numbers written as bounds would.
    double upTo = 0;
    // With shares 0.5, 0.3 and 0.2, a draw of 0.6 passes the first kind and falls in the second,
    // whose running total is 0.8. If that one does not fit the roof, the third is tested, since
    // 0.6 is below its total too.
    for (const RoofFurnitureKind& kind : kinds) {
        upTo += kind.share;
        if (draw < upTo && (isTop || !kind.onlyOnTop) && area > kind.leastRoofArea)
            return &kind;
    }
    // Reached when the draw lies beyond the sum of the shares, or when no kind from the drawn one
    // onwards fits.
    return nullptr;
}

} // namespace

std::vector<LampPlace> LampPlaces(const CityPlan& plan, const StreetLamp& lamp, const BlockPlan& block) {
    std::vector<LampPlace> lamps;
    // The lamps stand on a rectangle drawn in from the block's edge by the inset.
    const std::array<Vec2, 4> corners = Corners(Grown(block.area, -lamp.inset));
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Vec2 from = corners[side];
        const Vec2 to = corners[(side + 1) % corners.size()];
        const float length = Distance(from, to);
        // The lower bound of 1 avoids a division by zero on a side without length.
        const Vec2 along = (to - from) / std::max(length, 1.0f);
        // Outwards, towards the street: the sides run counter-clockwise.
        const Vec2 out{along.y, -along.x};
        // Rounded down, so lamps stand no closer than the spacing asks: a 50 m side with spacing
        // 20 gets 2 lamps, in the middle of two 25 m stretches, at 12.5 and 37.5. The half step
        // also keeps them off the corners. A side shorter than the spacing still gets one.
        const int count = std::max(1, static_cast<int>(length / std::max(plan.lampSpacing, 1.0f)));
        for (int index = 0; index < count; ++index) {
            const Vec2 foot = from + along * (length * (static_cast<float>(index) + 0.5f) / static_cast<float>(count));
            lamps.push_back({foot, out, Ground3(foot + out * lamp.reach, kKerbHeight + lamp.height - lamp.lightDrop)});
        }
    }
    return lamps;
}

ChunkMeshBuilder::ChunkMeshBuilder(const CityPlan& plan, const CityLayout& layout, Vec3 origin)
    : _plan(plan), _layout(layout), _props(plan.props.Get()), _origin(origin) {
    // Shapes can be drawn in the plan's coordinates, since the frame takes the origin off each
    // vertex.
    _builder.frame.position = -origin;
}

MeshData ChunkMeshBuilder::Build(const CityChunk& chunk, ChunkDetail detail) {
    // One sheet of asphalt lies under the whole chunk, and the streets are what the blocks leave
    // uncovered.
    Ground(chunk.ground, 0, _plan.asphalt);
    for (const BlockPlan* block : chunk.blocks) {
        Block(*block, detail);
        for (const BuildingPlan& building : block->buildings)
            Building(building, detail);
    }
    return _builder.Take();
}

MeshData ChunkMeshBuilder::BuildRoofFurniture(const CityChunk& chunk) {
    if (!_props)
        return _builder.Take();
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
    // Cleared because the builder may still hold the glow of a lamp or beacon drawn before.
    _builder.emission = 0;
    // The corners run clockwise seen from above, as those of a wall do seen from outside, so the
    // surface faces up.
    _builder.Quad(Ground3(min, height), Ground3({min.x, max.y}, height), Ground3(max, height),
                  Ground3({max.x, min.y}, height), {});
}

void ChunkMeshBuilder::Block(const BlockPlan& block, ChunkDetail detail) {
    const Color surface = block.isPlaza ? _plan.plaza : _plan.pavement;
    // From afar the kerb's sides are left out: only the top remains, at the same height as that of
    // the full box.
    if (detail == ChunkDetail::Silhouette)
        Ground(block.area, kKerbHeight, surface);
    else
        Box(Ground3(block.area.Center(), kKerbHeight / 2), {block.area.size.x, kKerbHeight, block.area.size.y},
            surface);
    if (detail != ChunkDetail::Silhouette)
        Markings(block, detail);
    // Both need the prop set, which may be absent, and both add solids, so builds at lower detail
    // add none.
    if (detail == ChunkDetail::Full && _props) {
        Lamps(block);
        if (block.isPlaza)
            PlazaFurnishings(block);
    }
}

void ChunkMeshBuilder::Building(const BuildingPlan& building, ChunkDetail detail) {
    for (std::size_t tier = 0; tier < building.tiers.size(); ++tier) {
        const BuildingTier& storeys = building.tiers[tier];
        Walls(building, tier, detail);
        // Covers the whole footprint of the tier, including the part on which the next tier
        // stands.
        Ground(storeys.footprint, storeys.top, building.roof);
        if (detail == ChunkDetail::Silhouette)
            continue;
        Parapet(storeys);
    }
}

void ChunkMeshBuilder::Walls(const BuildingPlan& building, std::size_t tier, ChunkDetail detail) {
    const BuildingTier& level = building.tiers[tier];
    // A tier starts where the one below it ends, so tiers have to be listed from the ground up.
    const float base = tier == 0 ? 0 : building.tiers[tier - 1].top;
    // Two storeys, 7 m, are the least that leaves a row of windows above the shop front.
    const bool hasShopFront =
        tier == 0 && building.hasShopFront && detail != ChunkDetail::Silhouette && level.top >= 2 * kStoreyHeight;
    const float windowsFrom = hasShopFront ? kStoreyHeight : base;
    // Whole numbers of v count the storeys from the ground up, so the tiers of a building continue one pattern.
    const float firstStorey = 1 + std::round(windowsFrom / kStoreyHeight);
    // A ground tier up to 14 m without a shop front has first storey 1 and 4 storeys, so its v
    // runs from 1 to 5; the tier on top starts at 1 + 14 / 3.5 = 5. With a shop front the windows
    // start at v 2, above the shops at 1 to 2.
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
        // Rounded to whole windows, so none is cut at a corner; a wall too narrow for one still
        // gets one.
        const float columns = std::max(1.0f, std::round(width / kWindowWidth));
        _builder.Quad(Ground3(left, windowsFrom), Ground3(left, level.top), Ground3(right, level.top),
                      Ground3(right, windowsFrom),
                      {{FacadeU(building.windowStyle, pattern), firstStorey}, {columns, storeys}});
        // Fills the strip from the ground to 3.5 m that `windowsFrom` left open. Without it the
        // wall would have a gap there.
        if (hasShopFront) {
            const float shops = std::max(1.0f, std::round(width / kShopWindowWidth));
            _builder.Quad(Ground3(left, base), Ground3(left, kStoreyHeight), Ground3(right, kStoreyHeight),
                          Ground3(right, base), {{FacadeU(WindowStyle::ShopFront, pattern), 1}, {shops, 1}});
        }
    }
    // Only the ground tier of a building with several tiers has a cornice. It stands out 0.25 on
    // each side, so a 20 m wall carries one of 20.5 m.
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
    // Distance from the middle to the centre line of a strip: a 20 m side gives 10 - 0.175 =
    // 9.825, which puts the strip's outer face in line with the wall.
    const Vec2 half = area.size * 0.5f - Vec2(kParapetThickness / 2);
    Box({center.x, y, center.y - half.y}, {area.size.x, kParapetHeight, kParapetThickness}, _plan.trim);
    Box({center.x, y, center.y + half.y}, {area.size.x, kParapetHeight, kParapetThickness}, _plan.trim);
    // The two strips along x run the full length, so those along z are shorter by both thicknesses
    // and do not overlap them at the corners.
    const float inner = area.size.y - 2 * kParapetThickness;
    Box({center.x - half.x, y, center.y}, {kParapetThickness, kParapetHeight, inner}, _plan.trim);
    Box({center.x + half.x, y, center.y}, {kParapetThickness, kParapetHeight, inner}, _plan.trim);
}

void ChunkMeshBuilder::RoofFurniture(const BuildingPlan& building, const BuildingTier& tier) {
    const RoofFurnitureSet& set = _props->roofs;
    // The seed mixes the building's own with the tier's height in sixteenths (10.5 gives 168), so
    // a roof gets the same furniture on each build while tiers of different height vary. An added,
    // removed or reordered draw below changes what comes after it.
    RandomSource random(building.seed ^ static_cast<std::uint64_t>(tier.top * 16));
    const Footprint roof = Grown(tier.footprint, -(kParapetThickness + set.margin));
    // Also stops a roof whose size turned negative when the parapet and margin were taken off.
    if (roof.size.x < kLeastRoofSide || roof.size.y < kLeastRoofSide)
        return;
    // Compares addresses: `tier` has to be the element inside `building.tiers`, because a copy
    // would not count as the top.
    const bool isTop = &tier == &building.tiers.back();
    RoofSpots spots(roof, set, building.isFightRoof, random);
    const float y = tier.top;
    const float area = roof.size.x * roof.size.y;
    // With 40 per item, 150 of area gives 3 items. A small roof gets at least 1, unless the limit
    // for its tier is lower.
    const int count =
        std::min(std::max(static_cast<int>(area / set.areaPerItem), 1), isTop ? set.mostItems : set.mostItemsBelowTop);
    // The house and then the antenna are placed before the small items, which would otherwise take
    // their room.
    if (isTop && area > set.rooftopHouse.leastRoofArea)
        if (const auto at = spots.Place(set.rooftopHouse.footprint))
            Pieces(set.rooftopHouse.pieces, Ground3(*at, y), 1, building.wall);
    const RoofAntenna& antenna = set.antenna;
    if (isTop && building.hasAntenna)
        if (const auto at = spots.Place(antenna.footprint)) {
            const float height = random.Range(antenna.height.x, antenna.height.y);
            const Vec3 mast{antenna.width, height, antenna.width};
            Cylinder(Ground3(*at, y + height / 2), mast, antenna.color);
            Solid(SolidOf(PropShape::Cylinder, Ground3(*at, y + height / 2), mast));
            Sphere(Ground3(*at, y + height), Vec3(antenna.beaconSize), antenna.beaconColor, antenna.beaconGlow);
            Solid(SolidOf(PropShape::Sphere, Ground3(*at, y + height), Vec3(antenna.beaconSize)));
        }
    // `count` limits the tries: an item without a fitting kind or a free spot is dropped, not
    // replaced.
    for (int item = 0; item < count; ++item) {
        const RoofFurnitureKind* kind = KindFor(set.kinds, random.Value(), isTop, area);
        if (!kind)
            continue;
        // A kind with a fixed scale takes no number from the sequence.
        const float scale = kind->scale.x < kind->scale.y ? random.Range(kind->scale.x, kind->scale.y) : kind->scale.x;
        // The reserved footprint grows by the same scale as the pieces, so the spacing holds for
        // what is drawn.
        if (const auto at = spots.Place(kind->footprint * scale))
            Pieces(kind->pieces, Ground3(*at, y), scale, building.wall, kind->solidAsOne);
    }
}

void ChunkMeshBuilder::Lamps(const BlockPlan& block) {
    const StreetLamp& lamp = _props->lamp;
    for (const LampPlace& place : LampPlaces(_plan, lamp, block)) {
        // One part of `out` is 0, since the sides follow x and z, so arm and head need no
        // rotation.
        const Vec2 out = place.out;
        const float top = kKerbHeight + lamp.height;
        const Vec3 post{lamp.postWidth, lamp.height, lamp.postWidth};
        Cylinder(Ground3(place.foot, kKerbHeight + lamp.height / 2), post, lamp.post);
        Solid(SolidOf(PropShape::Cylinder, Ground3(place.foot, kKerbHeight + lamp.height / 2), post));
        // From the post's middle out, and half its thickness further at either end.
        const Vec3 arm{lamp.armThickness + std::abs(out.x) * lamp.armLength, lamp.armThickness,
                       lamp.armThickness + std::abs(out.y) * lamp.armLength};
        const Vec3 armMiddle = Ground3(place.foot + out * (lamp.armLength / 2), top);
        Box(armMiddle, arm, lamp.post);
        const Vec3 head = Ground3(place.foot + out * lamp.reach, top - lamp.headDrop);
        Box(head, lamp.headSize, lamp.light, lamp.glow);
        // Arm and head share one box that encloses both, so a lamp adds two solids: this one and
        // its post.
        Bounds overhead{armMiddle, arm};
        overhead.Encapsulate(Bounds{head, lamp.headSize});
        Solid(overhead);
    }
}

void ChunkMeshBuilder::Markings(const BlockPlan& block, ChunkDetail detail) {
    // Each block marks the street to its south and to its west, so every street between two blocks is marked once.
    const Footprint ground = _layout.GroundOf(block.cell);
    const Footprint& area = block.area;
    // The block's ground includes the streets on its low sides. With ground from 0 and the block
    // from 12, the street is 12 wide and its middle lies at 12 - 6 = 6.
    const float southStreet = area.min.y - ground.min.y;
    const float westStreet = area.min.x - ground.min.x;
    constexpr float kStripeWidth = 0.6f;
    constexpr float kStripeGap = 0.6f;
    constexpr int kStripes = 6;
    constexpr float kDash = 3;
    constexpr float kDashGap = 4;
    // Six stripes with their gaps take 6 * 1.2 = 7.2 m along the street.
    const float crossing = kStripes * (kStripeWidth + kStripeGap);
    const Color paint = _plan.marking;
    // One crossing near each end of the block, 1 m in from its corner. The stripes are 2 m shorter
    // than the street is wide, which leaves 1 m bare at either kerb.
    for (const float x : {area.min.x + 1.0f, area.Max().x - 1.0f - crossing})
        for (int stripe = 0; stripe < kStripes; ++stripe)
            Box({x + kStripeWidth / 2 + static_cast<float>(stripe) * (kStripeWidth + kStripeGap), kMarkingHeight / 2,
                 area.min.y - southStreet / 2},
                {kStripeWidth, kMarkingHeight, southStreet - 2}, paint);
    // The same two crossings over the western street, with x and z exchanged.
    for (const float z : {area.min.y + 1.0f, area.Max().y - 1.0f - crossing})
        for (int stripe = 0; stripe < kStripes; ++stripe)
            Box({area.min.x - westStreet / 2, kMarkingHeight / 2,
                 z + kStripeWidth / 2 + static_cast<float>(stripe) * (kStripeWidth + kStripeGap)},
                {westStreet - 2, kMarkingHeight, kStripeWidth}, paint);
    if (detail != ChunkDetail::Full)
        return;
    // The dashes of the middle line run between the crossings, 1 m clear of them, and only whole
    // ones are drawn. On a block from 0 to 100 they start at 9.2 and follow every 7 m up to 86.2,
    // as the next would pass 90.8. A block too short for one gets none.
    for (float x = area.min.x + crossing + 2; x + kDash < area.Max().x - crossing - 2; x += kDash + kDashGap)
        Box({x + kDash / 2, kMarkingHeight / 2, area.min.y - southStreet / 2}, {kDash, kMarkingHeight, 0.25f}, paint);
    for (float z = area.min.y + crossing + 2; z + kDash < area.Max().y - crossing - 2; z += kDash + kDashGap)
        Box({area.min.x - westStreet / 2, kMarkingHeight / 2, z + kDash / 2}, {0.25f, kMarkingHeight, kDash}, paint);
}

void ChunkMeshBuilder::PlazaFurnishings(const BlockPlan& block) {
    // Spots are shares of the block's size, measured from its middle: (0.25, 0) on a block 80 wide
    // lies 20 m along x. There is no wall colour to pass on, so pieces keep their own.
    const Vec2 center = block.area.Center();
    for (const PlazaFurnishing& furnishing : _props->plazas)
        for (const Vec2 spot : furnishing.spots)
            Pieces(furnishing.pieces, Ground3(center + spot * block.area.size, kKerbHeight), 1, std::nullopt);
}

void ChunkMeshBuilder::Pieces(const std::vector<PropPiece>& pieces, Vec3 foot, float scale, std::optional<Color> wall,
                              bool asOne) {
    // Scale acts on the ground plane only: at scale 2 a piece at (1, 0.5, 0) moves to (2, 0.5, 0),
    // and heights stay as authored. A piece that keeps its width still moves outwards with the
    // others.
    const Vec3 spread{scale, 1, scale};
    std::optional<Bounds> whole;
    for (const PropPiece& piece : pieces) {
        const Vec3 center = foot + piece.at * spread;
        const Vec3 size = piece.keepsWidth ? piece.size : piece.size * spread;
        const Color paint =
            (piece.wallPaint && wall ? *wall : piece.color) * Color{piece.shade, piece.shade, piece.shade};
        switch (piece.shape) {
        case PropShape::Box: Box(center, size, paint, piece.glow); break;
        case PropShape::Cylinder: Cylinder(center, size, paint, piece.topScale, piece.glow); break;
        case PropShape::Sphere: Sphere(center, size, paint, piece.glow); break;
        }
        // Such a piece is drawn but adds nothing to collisions, nor to the common box.
        if (!piece.solid)
            continue;
        const Bounds solid = SolidOf(piece.shape, center, size);
        if (!asOne)
            Solid(solid);
        else if (whole)
            whole->Encapsulate(solid);
        else
            whole = solid;
    }
    // Set only when the pieces count as one and at least one of them is solid.
    if (whole)
        Solid(*whole);
}

void ChunkMeshBuilder::Solid(const Bounds& box) {
    // Solids do not pass through the builder's frame, so the origin is taken off here; otherwise
    // they would lie apart from the mesh.
    _solids.push_back({box.center - _origin, box.size});
}

void ChunkMeshBuilder::Box(Vec3 center, Vec3 size, Color color, float glow) {
    // Noted before drawing, so that only the new vertices lose their uv and the walls already in
    // the mesh keep their windows.
    const std::size_t first = _builder.Data().vertices.size();
    _builder.color = color;
    _builder.emission = glow;
    _builder.Box(center, size);
    MakePlain(first);
}

void ChunkMeshBuilder::Cylinder(Vec3 center, Vec3 size, Color color, float topScale, float glow) {
    // `kRoundSolidShare` is worked out for eight sides: another number here needs another share
    // there.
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
    // Facade cells start at v 1, so (0, 0) lies outside the range that walls use. This has to run
    // after the shape is added, over all vertices from `first` to the end.
    std::vector<Vertex>& vertices = _builder.Data().vertices;
    for (std::size_t i = first; i < vertices.size(); ++i)
        vertices[i].uv = {0, 0};
}

} // namespace varnel
