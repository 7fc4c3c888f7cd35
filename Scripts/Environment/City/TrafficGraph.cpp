/*
 * Turns the block edges of a layout into waypoint graphs for cars and pedestrians, built as
 * objects below a parent. LayTrafficGraph works out the lines along x and z for each graph and
 * hands them to a GridLayer, which makes a junction at every crossing, links neighbours both ways
 * and then gives each junction its order of green lights. The lights come last because they are
 * read from the finished links. Each graph draws from its own random source, so switching one off
 * leaves the other's orders as they were.
 */
#include "Scripts/Environment/City/TrafficGraph.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/Environment/Traffic/TrafficJunction.h"
#include "Scripts/Environment/Traffic/TrafficPoint.h"

#include <algorithm>

namespace varnel {
namespace {

/// Keeps the junction orders of the two graphs apart, and apart from the buildings' draws.
constexpr std::uint64_t kRoadSalt = 0x52'4f'41'44;
constexpr std::uint64_t kPavementSalt = 0x57'41'4c'4b;

/// A grid of junctions at every crossing of its lines, with plain points along the segments that want them: about
/// `pointSpacing` apart, or one halfway.
class GridLayer {
public:
    GridLayer(SceneObject& parent, TrafficType type, const CityTraffic& settings, std::uint64_t seed)
        : _parent(parent), _type(type), _radius(settings.pointRadius), _spacing(settings.pointSpacing), _random(seed) {}

    // `hasMid` is given the index of a segment along its own axis, from 0, and says whether it
    // gets plain points.
    void Lay(const std::vector<float>& xs, const std::vector<float>& zs,
             const std::function<bool(std::size_t)>& hasMid) {
        // Indexed by column, then row: junctions[i][j] stands at xs[i], zs[j]. The loops below
        // compare i + 1 with the size, because size - 1 would wrap round for an empty list.
        std::vector<std::vector<Handle<TrafficPoint>>> junctions(xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i)
            for (std::size_t j = 0; j < zs.size(); ++j)
                junctions[i].push_back(Point({xs[i], 0, zs[j]}, true));
        for (std::size_t j = 0; j < zs.size(); ++j)
            for (std::size_t i = 0; i + 1 < xs.size(); ++i)
                Join(junctions[i][j], junctions[i + 1][j], AxisDirection::X, hasMid(i));
        for (std::size_t i = 0; i < xs.size(); ++i)
            for (std::size_t j = 0; j + 1 < zs.size(); ++j)
                Join(junctions[i][j], junctions[i][j + 1], AxisDirection::Z, hasMid(j));
        // Needs every link in place, since a junction opens just the sides that have a neighbour.
        // The visiting order is also the order of the random draws, so changing it changes the
        // lights that a seed gives.
        for (const auto& column : junctions)
            for (const Handle<TrafficPoint>& junction : column)
                OpenLights(*junction);
    }

private:
    Handle<TrafficPoint> Point(Vec3 position, bool isJunction) {
        SceneObject& object = _parent.CreateChild(
            fmt::format("{} {:.0f} {:.0f}", isJunction ? "Junction" : "Point", position.x, position.z));
        object.SetLayer(Layer::Named(_type == TrafficType::Pedestrian ? "PavementPoint" : "TrafficPoint"));
        object.SetPosition(position);
        object.AddComponent<SphereCollider>([&](SphereCollider& trigger) {
            trigger.radius = _radius;
            trigger.isTrigger = true;
        });
        if (isJunction) {
            object.SetTag(std::string(kJunctionTag));
            // OpenLights fetches this component later, so every junction must have it.
            object.AddComponent<TrafficJunction>();
        }
        return object.AddComponent<TrafficPoint>();
    }

    /// Links a to b, which lies in `direction` from it, through plain points between them when asked.
    void Join(Handle<TrafficPoint> a, Handle<TrafficPoint> b, AxisDirection direction, bool withMid) {
        const Vec3 from = a->Owner().Position();
        const Vec3 to = b->Owner().Position();
        const int pieces = withMid ? PiecesOf(Distance(from, to)) : 1;
        Handle<TrafficPoint> previous = a;
        // Runs over the inner points only, as the ends are the junctions themselves. Three pieces
        // put points at 1/3 and 2/3 of the way; with one piece the loop is skipped and a links
        // straight to b.
        for (int piece = 1; piece < pieces; ++piece) {
            const Handle<TrafficPoint> mid =
                Point(from + (to - from) * (static_cast<float>(piece) / static_cast<float>(pieces)), false);
            Link(previous, mid, direction);
            previous = mid;
        }
        Link(previous, b, direction);
    }

    /// At least two, so that every segment that wants plain points has one.
    [[nodiscard]] int PiecesOf(float length) const {
        constexpr int kFewest = 2;
        // With a spacing of 30, a segment of 100 m gives round(3.33) = 3 pieces of about 33 m, and
        // one of 20 m gives 1, raised to 2.
        return _spacing > 0 ? std::max(kFewest, static_cast<int>(std::round(length / _spacing))) : kFewest;
    }

    // Sets both ends, so that the link can be followed either way: b lies in `direction` from a,
    // and a in the reverse from b.
    static void Link(Handle<TrafficPoint> a, Handle<TrafficPoint> b, AxisDirection direction) {
        a->SetNeighbour(direction, b);
        b->SetNeighbour(Utility::Reversed(direction), a);
    }

    void OpenLights(TrafficPoint& junction) {
        std::vector<AxisDirection> open;
        for (const auto& [side, neighbour] : junction.Neighbours())
            open.push_back(side);
        // Shuffles in place: each position swaps with itself or a later one, and the last needs no
        // draw.
        for (std::size_t i = 0; i + 1 < open.size(); ++i)
            std::swap(open[i], open[i + _random.Index(open.size() - i)]);
        junction.GetComponent<TrafficJunction>()->SetGreenLights(std::move(open));
    }

    SceneObject& _parent;
    TrafficType _type;
    float _radius;
    float _spacing;
    RandomSource _random;
};

} // namespace

std::vector<float> StreetLines(const std::vector<float>& blockEdges, float min, float max) {
    if (blockEdges.empty())
        return {};
    std::vector<float> lines{(min + blockEdges.front()) / 2};
    for (std::size_t edge = 1; edge + 1 < blockEdges.size(); edge += 2)
        lines.push_back((blockEdges[edge] + blockEdges[edge + 1]) / 2);
    lines.push_back((blockEdges.back() + max) / 2);
    return lines;
}

std::vector<float> PavementLines(const std::vector<float>& blockEdges, float pavementWidth) {
    std::vector<float> lines;
    // Adds two lines per block, which makes even segments run along a block and odd ones cross a
    // street. Blocks at [10, 80] and [96, 170] with a pavement of 4 give 12, 78, 98 and 168.
    for (std::size_t edge = 0; edge + 1 < blockEdges.size(); edge += 2) {
        lines.push_back(blockEdges[edge] + pavementWidth / 2);
        lines.push_back(blockEdges[edge + 1] - pavementWidth / 2);
    }
    return lines;
}

void LayTrafficGraph(SceneObject& parent, const CityPlan& plan, const CityLayout& layout) {
    const CityTraffic& settings = plan.traffic;
    // A negative seed wraps to a large unsigned number, the same one each time.
    const auto seed = static_cast<std::uint64_t>(plan.seed);
    if (settings.roads) {
        SceneObject& roads = parent.CreateChild("Road Traffic");
        // The footprint's y is the world's z, hence min.y and Max().y for the lines along z.
        GridLayer(roads, TrafficType::Car, settings, seed ^ kRoadSalt)
            .Lay(StreetLines(layout.blockEdgesX, layout.bounds.min.x, layout.bounds.Max().x),
                 StreetLines(layout.blockEdgesZ, layout.bounds.min.y, layout.bounds.Max().y),
                 [](std::size_t) { return true; });
    }
    if (settings.pavements) {
        SceneObject& pavements = parent.CreateChild("Pavement Traffic");
        // Even segments run along a block's kerb; odd ones cross a street.
        GridLayer(pavements, TrafficType::Pedestrian, settings, seed ^ kPavementSalt)
            .Lay(PavementLines(layout.blockEdgesX, plan.pavementWidth),
                 PavementLines(layout.blockEdgesZ, plan.pavementWidth),
                 [](std::size_t segment) { return segment % 2 == 0; });
    }
}

} // namespace varnel
