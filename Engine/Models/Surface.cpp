/*
 * Builds boxes, revolved shapes, lofts and extruded outlines as loose triangles, then gives such
 * triangles shared corners and normals. The builders lay out rings of points that Stitch joins
 * into bands, and close flat ends with rings shrunk to a point or with separate faces. They may
 * leave triangles without area, at a pole or along an unrounded box edge, and count on Shade to
 * drop them. Taper works on the loose triangles, so it comes before Shade.
 */
#include "Engine/Models/Surface.h"

#include <map>

namespace varnel {
namespace {

/// Points around an axis, the last one repeating the first when the ring is closed.
using Ring = std::vector<Vec3>;

constexpr float kQuarterTurn = 90;
// Positions are compared on a grid of 1 / 20000 m, or 0.05 mm. That absorbs the rounding error
// between points meant to be equal, such as the two ends of a full ring.
constexpr float kWeldsPerMetre = 20000;
constexpr float kLeastDoubleArea = 1e-9f;

/// (sin, cos): from +z towards +x when used as (x, z).
Vec2 Direction(float degrees) {
    return {std::sin(Radians(degrees)), std::cos(Radians(degrees))};
}

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Makes sides + 1 points, so a full arc ends where it began and Stitch needs no special case to
// close it.
Ring MakeRing(const LoftRing& at, const Section& section, Vec3 across = kRight, Vec3 ahead = kForward) {
    Ring ring;
    for (int side = 0; side <= section.sides; ++side) {
        const Vec2 round = Direction(Lerp(section.arc.x, section.arc.y, Share(side, section.sides)));
        // Dividing by the larger coordinate pushes the point out to the unit square: (0.71, 0.71)
        // becomes (1, 1), while (0, 1) stays put.
        const Vec2 square = round / std::max(std::abs(round.x), std::abs(round.y));
        const Vec2 point = Lerp(round, square, section.squareness) * at.radii;
        ring.push_back(at.center + across * point.x + ahead * point.y);
    }
    return ring;
}

// Faces point outwards only if the points run counterclockwise as seen from the end that the rings
// are stacked towards, such as from +z towards +x in rings that go up. One index walks both rings
// of a band, so their sizes must match.
Surface Stitch(const std::vector<Ring>& rings) {
    Surface surface;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& below = rings[level - 1];
        const Ring& above = rings[level];
        for (std::size_t i = 1; i < below.size(); ++i) {
            surface.push_back({below[i - 1], below[i], above[i]});
            surface.push_back({below[i - 1], above[i], above[i - 1]});
        }
    }
    return surface;
}

Surface Revolve(std::span<const Vec2> profile, const Section& section, Vec3 scale = kOne) {
    std::vector<Ring> rings;
    for (const Vec2 point : profile)
        rings.push_back(MakeRing({kUp * point.y * scale.y, Vec2(scale.x, scale.z) * point.x}, section));
    return Stitch(rings);
}

Ring RoundedRectangle(Vec2 inner, float radius, float height, int cornerSteps) {
    constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    Ring ring;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= cornerSteps; ++step) {
            const float angle = kQuarterTurn * (static_cast<float>(corner) + Share(step, cornerSteps));
            const Vec2 point = kCorners[corner] * inner + Direction(angle) * radius;
            ring.emplace_back(point.x, height, point.y);
        }
    ring.push_back(ring.front());
    return ring;
}

template <class T>
T CatmullRom(T before, T from, T to, T after, float t) {
    const T a = to - before;
    const T b = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const T c = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (a + t * (b + t * c));
}

std::vector<LoftRing> Subdivide(std::span<const LoftRing> rings, int steps) {
    std::vector<LoftRing> result;
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        // An end ring stands in for the neighbour it lacks. Each span leaves out its last point,
        // where the next one starts: 3 rings at 4 steps give 2 * 4 + 1 = 9.
        const LoftRing& a = rings[i == 0 ? 0 : i - 1];
        const LoftRing& d = rings[std::min(i + 2, rings.size() - 1)];
        for (int step = 0; step < steps; ++step)
            result.push_back({CatmullRom(a.center, rings[i].center, rings[i + 1].center, d.center, Share(step, steps)),
                              CatmullRom(a.radii, rings[i].radii, rings[i + 1].radii, d.radii, Share(step, steps))});
    }
    result.push_back(rings.back());
    return result;
}

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float SignedArea(std::span<const Vec2> polygon) {
    float area = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        area += Turn(polygon[0], polygon[i - 1], polygon[i]) / 2;
    return area;
}

/// Removes and returns a corner triangle that holds no other point. A polygon that crosses itself may have none.
std::optional<std::array<Vec2, 3>> ClipEar(std::vector<Vec2>& polygon) {
    for (std::size_t i = 0; polygon.size() >= 3 && i < polygon.size(); ++i) {
        const Vec2 a = polygon[(i + polygon.size() - 1) % polygon.size()];
        const Vec2 b = polygon[i];
        const Vec2 c = polygon[(i + 1) % polygon.size()];
        const auto isInside = [&](Vec2 p) {
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // The turn is negative at a concave corner, which is no ear. Three points in a line give 0
        // and pass this test.
        if (Turn(a, b, c) >= 0 && std::ranges::none_of(polygon, isInside)) {
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
            return std::array{a, b, c};
        }
    }
    return std::nullopt;
}

/// The triangles that meet at one position, and the corners made for them so far.
struct Weld {
    std::vector<Vec3> areaNormals;
    std::vector<std::uint32_t> corners;

    /// Weighing by area keeps a large face flat beside its narrow bevels.
    [[nodiscard]] Vec3 NormalFor(Vec3 faceNormal, float leastCosine) const {
        // Only `faceNormal` has length 1, hence the cosine scaled by the other's length. The
        // face's own normal is among those added, and within 90 degrees none of the others can
        // cancel it, so the sum is not zero.
        Vec3 sum = kZero;
        for (const Vec3 other : areaNormals)
            if (Dot(other, faceNormal) >= leastCosine * Length(other))
                sum += other;
        return glm::normalize(sum);
    }

    std::uint32_t CornerFor(const ShadedSurface::Corner& corner, std::vector<ShadedSurface::Corner>& all) {
        // Exact comparison works because faces that accept the same neighbours add them in the
        // same order. Across a crease the sums differ, and the position gets another corner.
        for (const std::uint32_t index : corners)
            if (all[index].normal == corner.normal)
                return index;
        all.push_back(corner);
        return corners.emplace_back(static_cast<std::uint32_t>(all.size() - 1));
    }
};

} // namespace

Surface BoxSurface(Vec3 size, float cornerRadius, int bevelSteps) {
    // More than half the shortest side would make `inner` negative and turn the box inside out.
    const float radius = Clamp(cornerRadius, 0, std::min({size.x, size.y, size.z}) / 2);
    const Vec3 inner = size / 2.0f - radius;
    const int steps = radius > 0 ? std::max(bevelSteps, 1) : 1;
    std::vector<Ring> rings;
    for (const float half : {-1.0f, 1.0f})
        for (int step = 0; step <= steps; ++step) {
            // The angle covers 0 to 90 degrees for the lower edge and 90 to 180 for the upper. At
            // height 1 and radius 0.25, the rings go from -0.5 to -0.25, then from 0.25 to 0.5;
            // the band between forms the sides.
            const Vec2 bevel = Direction(kQuarterTurn * (Share(step, steps) + (half > 0 ? 1 : 0))) * radius;
            rings.push_back(RoundedRectangle({inner.x, inner.z}, bevel.x, half * inner.y - bevel.y, steps));
        }
    Surface surface = Stitch(rings);
    for (const float half : {-1.0f, 1.0f}) {
        const auto corner = [&](float x, float z) {
            // Mirroring z for the bottom reverses the winding, so that its face points down.
            return Vec3(x * inner.x, size.y / 2, z * inner.z * half) * Vec3(1, half, 1);
        };
        surface.push_back({corner(1, 1), corner(1, -1), corner(-1, -1)});
        surface.push_back({corner(1, 1), corner(-1, -1), corner(-1, 1)});
    }
    return surface;
}

Surface BallSurface(Vec3 radii, const Section& section) {
    const int bands = section.sides / 2 + 1;
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band)
        profile.push_back(Direction(kFullTurn / 2 * Share(band, bands)) * Vec2(1, -1));
    return Revolve(profile, section, radii);
}

Surface TorusSurface(float radius, float thickness, const Section& section) {
    constexpr int kTubeSides = 6;
    // `thickness` is the tube's radius. The profile climbs the outside and comes down the inside,
    // which makes the inner faces point to the axis.
    std::vector<Vec2> profile;
    for (int side = 0; side <= kTubeSides; ++side)
        profile.push_back(Vec2(radius, 0) + Direction(kFullTurn * Share(side, kTubeSides)) * Vec2(1, -1) * thickness);
    return Revolve(profile, section);
}

Surface LatheSurface(std::span<const Vec2> profile, const Section& section) {
    std::vector<Vec2> closed{{0, profile.front().y}};
    closed.insert(closed.end(), profile.begin(), profile.end());
    closed.emplace_back(0, profile.back().y);
    return Revolve(closed, section);
}

Surface LoftSurface(std::span<const LoftRing> rings, int steps, float dome, const Section& section) {
    const std::vector<LoftRing> path = Subdivide(rings, steps);
    const float shoulder = Direction(kQuarterTurn / 2).x;
    std::vector<Ring> skin;
    Vec3 across = kRight;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const LoftRing& at = path[i];
        const Vec3 along = Normalized(path[std::min(i + 1, path.size() - 1)].center - path[i == 0 ? 0 : i - 1].center);
        // Carrying the previous ring's axis along keeps the skin from twisting.
        across = ProjectOnPlane(across, along);
        // Nothing is left of the x axis when the path sets out along it, so up takes its place.
        across = HasDirection(across) ? Normalized(across) : kUp;
        const auto add = [&](float advance, float scale) {
            skin.push_back(
                MakeRing({at.center + along * advance, at.radii * scale}, section, across, Cross(across, along)));
        };
        // An end is a quarter ellipse cut at 45 degrees: with a dome of 0.1 the rings lie at -0.1,
        // -0.071 and 0, scaled by 0, 0.71 and 1. A flat end needs no shoulder ring.
        if (i == 0)
            add(-dome, 0);
        if (i == 0 && dome > 0)
            add(-dome * shoulder, shoulder);
        add(0, 1);
        if (i + 1 == path.size() && dome > 0)
            add(dome * shoulder, shoulder);
        if (i + 1 == path.size())
            add(dome, 0);
    }
    return Stitch(skin);
}

Surface OutlineSurface(std::vector<Vec2> outline, float depth) {
    // Counterclockwise order makes the walls face outwards, and ClipEar finds its ears only in
    // that order.
    if (SignedArea(outline) < 0)
        std::ranges::reverse(outline);
    const float front = depth / 2;
    std::vector<Ring> rims(2);
    for (std::size_t i = 0; i <= outline.size(); ++i) {
        rims[0].emplace_back(outline[i % outline.size()], -front);
        rims[1].emplace_back(outline[i % outline.size()], front);
    }
    Surface surface = Stitch(rims);
    // Each ear takes a point out of `outline`, so the rims had to be built first. The back face
    // swaps two corners to face the other way.
    while (const auto ear = ClipEar(outline)) {
        const auto [a, b, c] = *ear;
        surface.push_back({Vec3(a, front), Vec3(b, front), Vec3(c, front)});
        surface.push_back({Vec3(a, -front), Vec3(c, -front), Vec3(b, -front)});
    }
    return surface;
}

void Taper(Surface& surface, Vec2 top) {
    float low = std::numeric_limits<float>::max();
    float high = -low;
    for (const auto& triangle : surface)
        for (const Vec3 point : triangle) {
            low = std::min(low, point.y);
            high = std::max(high, point.y);
        }
    // Equal points get equal factors, so seams stay closed. Halfway up, a `top` of 0.5 scales by
    // 0.75.
    for (auto& triangle : surface)
        for (Vec3& point : triangle)
            point *= Lerp(kOne, Vec3(top.x, 1, top.y), InverseLerp(low, high, point.y));
}

ShadedSurface Shade(const Surface& surface, float creaseAngle) {
    struct Use {
        Weld* weld;
        Vec3 position;
        Vec3 faceNormal;
    };
    // `uses` keeps pointers into this map. They stay valid while it grows, as std::map does not
    // move its elements.
    std::map<std::array<int, 3>, Weld> welds;
    std::vector<Use> uses;
    for (const auto& triangle : surface) {
        const Vec3 areaNormal = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
        std::array<Weld*, 3> at{};
        std::ranges::transform(triangle, at.begin(), [&](Vec3 point) {
            const Vec3 cell = point * kWeldsPerMetre;
            return &welds[{RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)}];
        });
        // A thin sliver can have enough area and still have two corners in one weld, so both are
        // tested.
        if (Length(areaNormal) < kLeastDoubleArea || at[0] == at[1] || at[1] == at[2] || at[2] == at[0])
            continue;
        for (std::size_t i = 0; i < at.size(); ++i) {
            at[i]->areaNormals.push_back(areaNormal);
            uses.push_back({at[i], triangle[i], glm::normalize(areaNormal)});
        }
    }

    ShadedSurface shaded;
    // At 0 degrees, rounding could make a face reject its own normal; beyond 90, opposing normals
    // could cancel out.
    const float leastCosine = std::cos(Radians(Clamp(creaseAngle, 1, kQuarterTurn)));
    for (const Use& use : uses)
        shaded.indices.push_back(
            use.weld->CornerFor({use.position, use.weld->NormalFor(use.faceNormal, leastCosine)}, shaded.corners));
    return shaded;
}

} // namespace varnel
