#pragma once

#include "Scripts/Environment/Traffic/TrafficData.h"
#include "Scripts/Environment/Traffic/TrafficPoint.h"

#include <optional>
#include <unordered_set>

namespace varnel {

class TrafficPoolingSystem;

/// One stream of traffic, cars or pedestrians, over its own graph: how its agents move, and which lanes they hold.
/// A lane is held by at most one agent of the stream; an agent that wants a held lane waits for OnPathRemoved.
/// Streams never block each other. Lengths are metres, speeds metres a second, turning rates degrees a second.
class TrafficSimulator : public Component {
public:
    [[nodiscard]] Handle<TrafficPoolingSystem> PoolingSystem() const { return _poolingSystem; }
    [[nodiscard]] TrafficType GetTrafficType() const { return _trafficType; }
    [[nodiscard]] float Speed() const { return _speed; }
    [[nodiscard]] float SlowRotateSpeed0() const { return _slowRotateSpeed0; }
    [[nodiscard]] float FastRotateSpeed0() const { return _fastRotateSpeed0; }
    [[nodiscard]] float SlowRotateSpeed1() const { return _slowRotateSpeed1; }
    [[nodiscard]] float FastRotateSpeed1() const { return _fastRotateSpeed1; }
    [[nodiscard]] float TurnDistance() const { return _turnDistance; }
    [[nodiscard]] float ArriveDistance() const { return _arriveDistance; }
    /// The stream's own unless the content sets one: pedestrians stand on the kerb.
    [[nodiscard]] float SpawnLift() const;

    /// Where lane `index` of the segment runs, beside the line between its points: at the content's offsets, or at
    /// the stream's usual ones (TrafficPoint::CarOffsets, PedestrianOffsets).
    [[nodiscard]] Vec3 LaneOffset(Vec3 from, Vec3 to, int index) const;

    [[nodiscard]] bool PathContains(const TrafficData& path) const { return m_pathSet.contains(path); }
    void AddPath(const TrafficData& path) { m_pathSet.insert(path); }
    /// Gives the lane up and raises OnPathRemoved, held or not, which wakes the agents waiting for it.
    void RemovePath(const TrafficData& path);
    [[nodiscard]] std::size_t HeldPathCount() const { return m_pathSet.size(); }

    /// Takes an agent from the pool and puts it on the lane, travelling in `direction`. Nothing happens at the pool's
    /// cap, on a lane that is held or on one that leads into a junction, so agents always start on a plain segment.
    void SpawnAgent(const TrafficData& lane, AxisDirection direction);

    /// Gives every active agent back to its pool at once, of this stream and any other, and forgets the lanes they
    /// held, waking nobody.
    void ReleaseAllTraffic();
    /// Forgets every held lane at once.
    void Dispose() { m_pathSet.clear(); }

    Event<const TrafficData&> OnPathRemoved;

private:
    Handle<TrafficPoolingSystem> _poolingSystem;
    TrafficType _trafficType = TrafficType::Car;
    float _speed = 0;
    /// Chosen by the lane and the size of a turn: see TrafficAI::RotationSpeed.
    float _slowRotateSpeed0 = 5;
    float _fastRotateSpeed0 = 10;
    float _slowRotateSpeed1 = 5;
    float _fastRotateSpeed1 = 10;
    /// From the line between the points, to the right of the travel: lane 0, lane 1. Unset: the stream's usual.
    std::optional<Vec2> _laneOffsets;
    /// How far before a junction a turn begins, and how near a lane's end counts as reached, along each axis.
    float _turnDistance = 20;
    float _arriveDistance = 5;
    /// Raises agents above the points. Unset: pedestrians 0.259, cars not at all.
    std::optional<float> _spawnLift;

    std::unordered_set<TrafficData> m_pathSet;

    VARNEL_CLASS(TrafficSimulator, Component, _poolingSystem, _trafficType, _speed, _slowRotateSpeed0,
                 _fastRotateSpeed0, _slowRotateSpeed1, _fastRotateSpeed1, _laneOffsets, _turnDistance, _arriveDistance,
                 _spawnLift)
};

} // namespace varnel
