/*
 * Computes where streets, blocks, lots and building tiers lie, as plain data without touching the
 * scene. `LayOutCity` draws the block edges along both axes, makes the blocks, reserves some for
 * plazas and fight roofs, and fills the rest with lots. One random source, seeded from the plan,
 * is passed through all of these steps, so the order and number of draws decide the result: an
 * added draw changes whatever is drawn after it. `SplitIntoChunks` later groups the finished
 * blocks and points into the layout, which must outlive the chunks.
 */
#include "Scripts/Environment/City/CityLayout.h"

#include "Engine/Math/RandomSource.h"

namespace varnel {
namespace {

// The unit that `RoundToStoreys` rounds to and the least step between one tier's top and the next.
constexpr float kStoreyHeight = 3.5f;
/// How far a district's edge wanders from block to block, as a share of half the city.
constexpr float kDistrictEdgeNoise = 0.08f;
/// Lot cuts move by up to this share of a lot's length, so that a street is not a row of equal buildings.
constexpr float kLotJitter = 0.2f;
/// A block is split across into two rows of lots when its short side holds this many lot lengths.
constexpr float kTwoRowsFactor = 1.6f;
/// Set-backs stop when the next tier would be narrower than this.
constexpr float kNarrowestTier = 10;
// Metres taken off each side of a tier at a set-back, as the lower limit for the share of the
// narrower side drawn from the range below.
constexpr float kLeastSetBack = 3;
constexpr Vec2 kSetBackShare{0.1f, 0.2f};
// The height is rounded to storeys after it is drawn, so fight roofs end up between 17.5 and 28.
constexpr Vec2 kFightRoofHeight{16, 27};

// Gives at least one storey: 16 is 4.57 storeys and becomes 5, so 17.5, while 1 becomes 3.5.
float RoundToStoreys(float height) {
    return std::max(1.0f, std::round(height / kStoreyHeight)) * kStoreyHeight;
}

// Takes the inset off all four sides and keeps the centre. A side too short for it ends at 0
// instead of going negative: 30 by 20 with an inset of 12 becomes 6 by 0.
Footprint Shrunk(const Footprint& area, float inset) {
    const Vec2 size = glm::max(area.size - Vec2(2 * inset), Vec2(0));
    return {area.Center() - size * 0.5f, size};
}

/// Streets and blocks along one side of the city: the edges of each block, from `start` on.
std::vector<float> BlockEdges(const CityPlan& plan, float start, RandomSource& random) {
    const float meanBlock = (plan.blockLength.x + plan.blockLength.y) / 2;
    const float meanStreet = (plan.streetWidth + plan.avenueWidth) / 2;
    // One avenue is taken off first because there is one street more than there are blocks. A city
    // of 400 with avenues of 20, streets of 12 and blocks of 60 to 80 gives 380 / 86 = 4.4, so 4
    // blocks.
    const int blocks =
        std::max(1, static_cast<int>(std::round((plan.size - plan.avenueWidth) / (meanBlock + meanStreet))));
    const int every = std::max(1, plan.avenueEvery);
    // The first and last streets are avenues whatever the spacing, as they border the city.
    // `every` is at least 1, which keeps the remainder defined.
    const auto streetWidth = [&](int street) {
        return street % every == 0 || street == blocks ? plan.avenueWidth : plan.streetWidth;
    };

    float streets = 0;
    for (int street = 0; street <= blocks; ++street)
        streets += streetWidth(street);
    std::vector<float> lengths;
    float drawn = 0;
    for (int block = 0; block < blocks; ++block)
        drawn += lengths.emplace_back(random.Range(plan.blockLength.x, plan.blockLength.y));
    // The drawn lengths are only proportions. Streets keep their exact width, and the blocks are
    // scaled to share what is left: with 316 metres of room and 280 drawn, each block grows by
    // 1.13. Scaled lengths may thus leave the plan's range, but the last street ends at the city's
    // edge.
    const float room = plan.size - streets;
    // Streets that use up the whole side leave no edges, and `LayOutCity` then returns a layout
    // without blocks.
    if (room <= 0 || drawn <= 0)
        return {};

    std::vector<float> edges;
    float at = start;
    for (int block = 0; block < blocks; ++block) {
        at += streetWidth(block);
        edges.push_back(at);
        at += lengths[block] * room / drawn;
        edges.push_back(at);
    }
    return edges;
}

/// Cuts `length` into `count` pieces with gaps of `gap` between them, as [start, end) offsets.
std::vector<Vec2> Cut(float length, int count, float gap, RandomSource& random) {
    // Each cut is the middle of a gap. A length of 100 in 2 pieces with a gap of 4 has pieces of
    // 48 and a cut at 50; moved by 5, it gives 0 to 53 and 57 to 100. Two neighbouring cuts move
    // at most a fifth of a piece each, so a piece keeps at least three fifths of its even length.
    const float piece = (length - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
    std::vector<float> cuts{0};
    for (int i = 1; i < count; ++i)
        cuts.push_back(static_cast<float>(i) * (piece + gap) - gap / 2 + random.Range(-kLotJitter, kLotJitter) * piece);
    // The closing cut lies half a gap past the end, so that subtracting half a gap, as for the
    // others, lands on `length`.
    cuts.push_back(length + gap / 2);
    std::vector<Vec2> pieces;
    pieces.reserve(count);
    for (int i = 0; i < count; ++i)
        pieces.emplace_back(i == 0 ? 0 : cuts[i] + gap / 2, cuts[i + 1] - gap / 2);
    return pieces;
}

// Works along the longer side and swaps the axes back when it makes each lot. An interior of 80 by
// 50 with lots of 30 gets 3 lengthwise and, as 50 is over 48, two rows: 6 lots. The cut across is
// drawn anew for each lengthwise piece, so the gap between the rows doesn't run straight through
// the block.
std::vector<Footprint> Lots(const Footprint& interior, const CityPlan& plan, const CityDistrict& district,
                            RandomSource& random) {
    const bool isAlongX = interior.size.x >= interior.size.y;
    const float along = isAlongX ? interior.size.x : interior.size.y;
    const float across = isAlongX ? interior.size.y : interior.size.x;
    const float lotLength = std::max(1.0f, district.lotLength);
    const int alongCount = std::max(1, static_cast<int>(std::round(along / lotLength)));
    const int acrossCount = across >= kTwoRowsFactor * lotLength ? 2 : 1;

    std::vector<Footprint> lots;
    for (const Vec2 a : Cut(along, alongCount, plan.alleyWidth, random))
        for (const Vec2 b : Cut(across, acrossCount, plan.alleyWidth, random)) {
            const Vec2 min = isAlongX ? Vec2{a.x, b.x} : Vec2{b.x, a.x};
            const Vec2 max = isAlongX ? Vec2{a.y, b.y} : Vec2{b.y, a.y};
            lots.push_back({interior.min + min, max - min});
        }
    return lots;
}

std::vector<BuildingTier> Tiers(const Footprint& lot, float height, const CityDistrict& district,
                                RandomSource& random) {
    std::vector<BuildingTier> tiers{{lot, height}};
    // A building that stays a single box keeps its height as given; rounding to storeys applies to
    // the stepped ones.
    if (height < district.setBackAbove || district.tiers < 2)
        return tiers;
    const int count = random.RangeInt(2, district.tiers + 1);
    // Each tier ends part of the way up; the last one reaches the full height.
    float base = random.Range(0.4f, 0.6f);
    // `base` is the share of the height reached so far. With a height of 70, three tiers and draws
    // of 0.5, the tops are 35, then 52.5 at a share of 0.75, then 70.
    tiers.front().top = RoundToStoreys(height * base);
    for (int tier = 1; tier < count; ++tier) {
        // Refers into `tiers`, so it must not be used after the `push_back` below, which may move
        // the elements.
        const Footprint& below = tiers.back().footprint;
        const float inset = std::max(kLeastSetBack, std::min(below.size.x, below.size.y) *
                                                        random.Range(kSetBackShare.x, kSetBackShare.y));
        const Footprint footprint = Shrunk(below, inset);
        if (std::min(footprint.size.x, footprint.size.y) < kNarrowestTier)
            break;
        base += (1 - base) * (tier + 1 == count ? 1.0f : random.Range(0.4f, 0.6f));
        tiers.push_back({footprint, RoundToStoreys(height * base)});
    }
    // When the loop stops early at a narrow footprint, the tier reached last is raised to the full
    // height. If no second tier fits, the result is one box again.
    tiers.back().top = std::max(tiers.back().top, RoundToStoreys(height));
    // Rounding must not make a tier as low as the one it stands on.
    for (std::size_t tier = 1; tier < tiers.size(); ++tier)
        tiers[tier].top = std::max(tiers[tier].top, tiers[tier - 1].top + kStoreyHeight);
    return tiers;
}

// An empty list returns the fallback without a draw, so filling or emptying a list also shifts the
// later random numbers. The result is a reference, which callers copy at once because the fallback
// may be a temporary.
template <class T>
const T& Pick(const std::vector<T>& options, const T& fallback, RandomSource& random) {
    return options.empty() ? fallback : options[random.Index(options.size())];
}

BuildingPlan Building(const Footprint& lot, float height, const CityPlan& plan, const CityDistrict& district,
                      RandomSource& random) {
    BuildingPlan building;
    // Points into the plan's list of districts, so that list must stay in place as long as the
    // building plan is used.
    building.district = &district;
    building.tiers = Tiers(lot, height, district, random);
    building.wall = Pick(district.walls, plan.trim, random);
    building.roof = Pick(plan.roofs, plan.trim, random);
    building.windowStyle = Pick(district.windows, WindowStyle::Punched, random);
    building.hasShopFront = district.shopFronts;
    building.hasAntenna = random.Chance(district.antennaShare);
    building.seed = random.Bits();
    return building;
}

/// Distinct blocks away from the edge where the grid allows, none next to another of the same pick.
std::vector<std::size_t> PickBlocks(const CityLayout& layout, int count, RandomSource& random) {
    // May return fewer than `count` when the grid is small or crowded, since the tries are
    // limited. For 4 picks there are 160 tries: the first 80 refuse neighbours, diagonal ones
    // included, and the rest accept them. Distance is kept between picks of one call, not between
    // plazas and fight roofs.
    std::vector<std::size_t> picked;
    const bool hasInside = layout.blockCount.x > 2 && layout.blockCount.y > 2;
    const auto isFree = [&](std::size_t index, bool keepApart) {
        const BlockPlan& block = layout.blocks[index];
        const glm::ivec2 cell = block.cell;
        if (block.isPlaza || (!block.buildings.empty() && block.buildings.front().isFightRoof))
            return false;
        if (hasInside &&
            (cell.x == 0 || cell.y == 0 || cell.x == layout.blockCount.x - 1 || cell.y == layout.blockCount.y - 1))
            return false;
        return std::ranges::none_of(picked, [&](std::size_t other) {
            const glm::ivec2 apart = glm::abs(layout.blocks[other].cell - cell);
            return other == index || (keepApart && apart.x <= 1 && apart.y <= 1);
        });
    };
    constexpr int kTriesPerPick = 40;
    for (int tries = 0; std::ssize(picked) < count && tries < count * kTriesPerPick; ++tries) {
        const std::size_t index = random.Index(layout.blocks.size());
        if (isFree(index, tries < count * kTriesPerPick / 2))
            picked.push_back(index);
    }
    return picked;
}

// Distance is the larger of the two axis distances, so districts form square rings. In a city of
// 400, a block centred at (100, -50) is at 0.5 before the noise. Each call draws new noise, so the
// district is looked up once per block and then shared by its lots.
const CityDistrict& DistrictOf(const BlockPlan& block, const CityPlan& plan, RandomSource& random) {
    const Vec2 center = block.area.Center();
    const float reach = std::max(std::abs(center.x), std::abs(center.y)) / (plan.size / 2) +
                        random.Range(-kDistrictEdgeNoise, kDistrictEdgeNoise);
    return *plan.DistrictAt(reach);
}

void FillBlock(BlockPlan& block, const CityPlan& plan, RandomSource& random) {
    const CityDistrict& district = DistrictOf(block, plan, random);
    const Footprint interior = Shrunk(block.area, plan.pavementWidth);
    for (const Footprint& lot : Lots(interior, plan, district, random)) {
        // An upper limit below the lower one is raised to it, so such a district has buildings of
        // one height.
        const float height = random.Range(district.height.x, std::max(district.height.x, district.height.y));
        block.buildings.push_back(Building(lot, height, plan, district, random));
    }
}

} // namespace

std::size_t CityLayout::BuildingCount() const {
    std::size_t count = 0;
    for (const BlockPlan& block : blocks)
        count += block.buildings.size();
    return count;
}

// Neighbouring cells meet at the middle of the street between them, so together they cover the
// bounds without gaps or overlap. If one block ends at -112 and the next starts at -100, both
// grounds end at -106. `cell` must lie within the grid.
Footprint CityLayout::GroundOf(glm::ivec2 cell) const {
    // Halfway across the street before the block and the one after it, or out to the edge.
    const auto span = [](const std::vector<float>& edges, int index, float low, float high) {
        const std::size_t first = 2 * static_cast<std::size_t>(index);
        const float from = first == 0 ? low : (edges[first - 1] + edges[first]) / 2;
        const float to = first + 2 >= edges.size() ? high : (edges[first + 1] + edges[first + 2]) / 2;
        return Vec2{from, to};
    };
    const Vec2 x = span(blockEdgesX, cell.x, bounds.min.x, bounds.Max().x);
    const Vec2 z = span(blockEdgesZ, cell.y, bounds.min.y, bounds.Max().y);
    return {{x.x, z.x}, {x.y - x.x, z.y - z.x}};
}

std::vector<CityChunk> SplitIntoChunks(const CityLayout& layout, int blocksAcross) {
    blocksAcross = std::max(1, blocksAcross);
    // Rounds up, so 5 blocks at 2 across make 3 chunks and the last holds a single column. The
    // chunks are stored row by row, which the index computed from a block's cell relies on.
    const glm::ivec2 count = (layout.blockCount + blocksAcross - 1) / blocksAcross;
    std::vector<CityChunk> chunks;
    for (int row = 0; row < count.y; ++row)
        for (int column = 0; column < count.x; ++column)
            chunks.push_back({{column, row}});
    for (const BlockPlan& block : layout.blocks) {
        CityChunk& chunk = chunks[(block.cell.y / blocksAcross) * count.x + block.cell.x / blocksAcross];
        const Footprint ground = layout.GroundOf(block.cell);
        // The first block sets the ground outright; joining it to the initial footprint could
        // stretch the chunk towards an area it doesn't cover.
        if (chunk.blocks.empty())
            chunk.ground = ground;
        const Vec2 min = glm::min(chunk.ground.min, ground.min);
        const Vec2 max = glm::max(chunk.ground.Max(), ground.Max());
        chunk.ground = {min, max - min};
        chunk.blocks.push_back(&block);
    }
    return chunks;
}

CityLayout LayOutCity(const CityPlan& plan) {
    CityLayout layout;
    const float half = plan.size / 2;
    layout.bounds = {{-half, -half}, {plan.size, plan.size}};
    if (plan.districts.empty())
        return layout;

    RandomSource random(static_cast<std::uint64_t>(plan.seed));
    layout.blockEdgesX = BlockEdges(plan, -half, random);
    layout.blockEdgesZ = BlockEdges(plan, -half, random);
    layout.blockCount = {layout.blockEdgesX.size() / 2, layout.blockEdgesZ.size() / 2};
    for (int row = 0; row < layout.blockCount.y; ++row)
        for (int column = 0; column < layout.blockCount.x; ++column) {
            const auto x = 2 * static_cast<std::size_t>(column);
            const auto z = 2 * static_cast<std::size_t>(row);
            const Vec2 min{layout.blockEdgesX[x], layout.blockEdgesZ[z]};
            const Vec2 max{layout.blockEdgesX[x + 1], layout.blockEdgesZ[z + 1]};
            layout.blocks.push_back({{min, max - min}, {column, row}});
        }
    // Guards the picks below, which draw an index from the list of blocks.
    if (layout.blocks.empty())
        return layout;

    // Plazas are marked before the fight roofs are picked, so that the second pick passes over
    // them. Both come before the filling, which skips plazas and blocks that already have a
    // building.
    for (const std::size_t index : PickBlocks(layout, plan.plazaCount, random))
        layout.blocks[index].isPlaza = true;
    for (const std::size_t index : PickBlocks(layout, plan.fightRoofCount, random)) {
        BlockPlan& block = layout.blocks[index];
        const CityDistrict& district = DistrictOf(block, plan, random);
        const float height = random.Range(kFightRoofHeight.x, kFightRoofHeight.y);
        BuildingPlan& building = block.buildings.emplace_back(
            Building(Shrunk(block.area, plan.pavementWidth), height, plan, district, random));
        // The building may have been given set-backs, which lower its first tier. Cutting it to
        // one tier and setting the top again yields a single flat roof over the whole block inside
        // the pavement.
        building.tiers.resize(1);
        building.tiers.front().top = RoundToStoreys(height);
        building.isFightRoof = true;
        building.hasAntenna = false;
    }
    for (BlockPlan& block : layout.blocks)
        if (!block.isPlaza && block.buildings.empty())
            FillBlock(block, plan, random);
    return layout;
}

} // namespace varnel
