#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Utilities/Utility.h"

#include <array>

namespace varnel {

class TrafficJunction;
class TrafficSimulator;

VARNEL_DEFINE_ENUM(TrafficType, Car, Pedestrian)

/// The tag of points where traffic turns, which also carry a TrafficJunction.
inline constexpr std::string_view kJunctionTag = "Junction";

/// One point of a traffic stream's waypoint graph, with a trigger that the stream's spawn detector notices: road
/// points on the "TrafficPoint" layer, pavement points on "PavementPoint". The city lays the graph on an axis-aligned
/// grid: each point knows its neighbour in each of the four directions, and nothing changes that while the game runs.
class TrafficPoint : public Component {
public:
    /// Absent where the graph ends.
    [[nodiscard]] Handle<TrafficPoint> Neighbour(AxisDirection direction) const;
    void SetNeighbour(AxisDirection direction, Handle<TrafficPoint> neighbour);
    /// The neighbours in direction order (XNegative, X, ZNegative, Z), absent ones left out.
    [[nodiscard]] std::vector<std::pair<AxisDirection, Handle<TrafficPoint>>> Neighbours() const;

    [[nodiscard]] bool IsJunction() const { return Owner().Tag() == kJunctionTag; }
    [[nodiscard]] Handle<TrafficJunction> Junction() const;

    /// Metres from the line between the points to lane 0 and lane 1: lane 0 is the inner one for cars and the outer
    /// one for pedestrians. A fresh copy on each read.
    [[nodiscard]] static std::array<float, 2> CarOffsets() { return {5, 9}; }
    [[nodiscard]] static std::array<float, 2> PedestrianOffsets() { return {18.5f, 16.5f}; }

    /// The sideways offset of a lane of the segment from `from` to `to`, `laneOffset` metres to the right of the
    /// direction of travel, so that the two directions of a segment keep to their own sides. Zero for a zero-length
    /// segment.
    [[nodiscard]] static Vec3 GetLaneOffset(Vec3 from, Vec3 to, float laneOffset);
    /// Lane `index` (any other than 0 is lane 1) at the stream's usual distance; `fwdStream` false mirrors it.
    [[nodiscard]] static Vec3 GetCarLaneOffset(Vec3 from, Vec3 to, int index, bool fwdStream);
    [[nodiscard]] static Vec3 GetPedestrianLaneOffset(Vec3 from, Vec3 to, int index, bool fwdStream);
    /// Where authoring lays a road's or a pavement's edge beside the segment.
    [[nodiscard]] static Vec3 GetLaneCreationOffset(Vec3 from, Vec3 to);
    [[nodiscard]] static Vec3 GetPedestrianLaneCreationOffset(Vec3 from, Vec3 to);

    /// Whether traffic travelling in `direction` may enter the junction, and by which side it leaves: the first
    /// open side other than the one it enters by. With no other side open it goes straight on and `exit` stays
    /// absent. A side that is not open refuses for good: the lights never change.
    struct Passage {
        bool isAllowed = false;
        AxisDirection direction = AxisDirection::Z;
        Handle<TrafficPoint> exit;
    };
    [[nodiscard]] static Passage GetJunctionFlowControl(AxisDirection direction, const TrafficPoint& junctionPoint,
                                                        const TrafficJunction& junction);

    /// Puts one agent in each direction of each segment that leaves this point, on a random lane, where the
    /// simulator's cap and its held lanes allow.
    void SpawnTraffic(TrafficSimulator& traffic) const;

private:
    std::array<Handle<TrafficPoint>, 4> _waypoints;

    VARNEL_CLASS(TrafficPoint, Component)
};

} // namespace varnel
