/*
 * Answers the questions that agents and spawners put to the waypoint graph: which point lies in a
 * direction, how far a lane lies beside its segment, and where a junction lets traffic out. The
 * lane offsets all come down to GetLaneOffset and differ only in the distance they pass.
 * GetJunctionFlowControl works on a direction of travel, while a junction lists sides, so it
 * reverses the direction to find the side of entry.
 */
#include "Scripts/Environment/Traffic/TrafficPoint.h"

#include "Scripts/Environment/Traffic/TrafficJunction.h"
#include "Scripts/Environment/Traffic/TrafficRandom.h"
#include "Scripts/Environment/Traffic/TrafficSimulator.h"

#include <algorithm>

namespace varnel {
namespace {

constexpr float kShortestSegment = 1e-5f;
constexpr float kRoadEdge = 6.916122f;
constexpr float kPavementEdge = 17.5f;

float OffsetOf(const std::array<float, 2>& offsets, int index, bool fwdStream) {
    return offsets[index == 0 ? 0 : 1] * (fwdStream ? 1.0f : -1.0f);
}

// A direction's numeric value is its slot in _waypoints, and Neighbours casts the slot back, so
// the enum's values must stay 0 to 3.
std::size_t SlotOf(AxisDirection direction) {
    return static_cast<std::size_t>(direction);
}

} // namespace

VARNEL_REGISTER(TrafficPoint)

Handle<TrafficPoint> TrafficPoint::Neighbour(AxisDirection direction) const {
    return SlotOf(direction) < _waypoints.size() ? _waypoints[SlotOf(direction)] : nullptr;
}

void TrafficPoint::SetNeighbour(AxisDirection direction, Handle<TrafficPoint> neighbour) {
    if (SlotOf(direction) < _waypoints.size())
        _waypoints[SlotOf(direction)] = neighbour;
}

std::vector<std::pair<AxisDirection, Handle<TrafficPoint>>> TrafficPoint::Neighbours() const {
    std::vector<std::pair<AxisDirection, Handle<TrafficPoint>>> neighbours;
    for (std::size_t slot = 0; slot < _waypoints.size(); ++slot)
        if (_waypoints[slot])
            neighbours.emplace_back(static_cast<AxisDirection>(slot), _waypoints[slot]);
    return neighbours;
}

Handle<TrafficJunction> TrafficPoint::Junction() const {
    return IsJunction() ? GetComponent<TrafficJunction>() : nullptr;
}

Vec3 TrafficPoint::GetLaneOffset(Vec3 from, Vec3 to, float laneOffset) {
    const Vec3 along = to - from;
    const float length = glm::length(along);
    const Vec3 direction = length > kShortestSegment ? along / length : kZero;
    // Travelling along +x, the cross product with up is +z, so an offset of 5 gives z + 5. The way
    // back gives z - 5, which keeps the two directions apart without a sign from the caller.
    return glm::cross(direction, kUp) * laneOffset;
}

Vec3 TrafficPoint::GetCarLaneOffset(Vec3 from, Vec3 to, int index, bool fwdStream) {
    return GetLaneOffset(from, to, OffsetOf(CarOffsets(), index, fwdStream));
}

Vec3 TrafficPoint::GetPedestrianLaneOffset(Vec3 from, Vec3 to, int index, bool fwdStream) {
    return GetLaneOffset(from, to, OffsetOf(PedestrianOffsets(), index, fwdStream));
}

Vec3 TrafficPoint::GetLaneCreationOffset(Vec3 from, Vec3 to) {
    return GetLaneOffset(from, to, kRoadEdge);
}

Vec3 TrafficPoint::GetPedestrianLaneCreationOffset(Vec3 from, Vec3 to) {
    return GetLaneOffset(from, to, kPavementEdge);
}

TrafficPoint::Passage TrafficPoint::GetJunctionFlowControl(AxisDirection direction, const TrafficPoint& junctionPoint,
                                                           const TrafficJunction& junction) {
    Passage passage{.direction = direction};
    const AxisDirection entry = Utility::Reversed(direction);
    const std::vector<AxisDirection>& open = junction.GreenLights();
    if (std::ranges::find(open, entry) == open.end())
        return passage;
    passage.isAllowed = true;
    // The order of the list decides. Traffic travelling in Z enters by ZNegative; with ZNegative,
    // X and Z open in that order it leaves by X, although straight on is open too.
    const auto exit = std::ranges::find_if(open, [&](AxisDirection side) { return side != entry; });
    if (exit != open.end()) {
        passage.direction = *exit;
        passage.exit = junctionPoint.Neighbour(*exit);
    }
    return passage;
}

void TrafficPoint::SpawnTraffic(TrafficSimulator& traffic) const {
    const auto randomLane = [] { return TrafficRandom().RangeInt(0, 2); };
    for (const auto& [direction, neighbour] : Neighbours()) {
        traffic.SpawnAgent({const_cast<TrafficPoint*>(this), neighbour, randomLane()}, direction);
        // The opposite lane starts at the neighbour, so its agent travels in the reversed
        // direction.
        traffic.SpawnAgent({neighbour, const_cast<TrafficPoint*>(this), randomLane()}, Utility::Reversed(direction));
    }
}

} // namespace varnel
