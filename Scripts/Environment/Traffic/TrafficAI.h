#pragma once

#include "Scripts/Environment/Traffic/TrafficData.h"
#include "Scripts/Environment/Traffic/TrafficPoint.h"

#include <optional>

namespace varnel {

class TrafficSimulator;

/// One car or pedestrian. Taken from its stream's pool and put on a lane, it drives from point to point in the
/// physics step by setting its transform: it claims the next lane before it enters it, waits while another agent of
/// its stream holds that lane, turns at junctions by their open sides, and stops for good before a closed side or
/// where the graph ends. Given back to the pool, it gives up its lane and any wait.
class TrafficAI : public Component {
public:
    /// Puts a freshly taken agent a quarter (lane 0) or three quarters (lane 1) along the lane's segment, facing its
    /// end, claims the lane and moves it by `offset` onto the lane.
    void SpawnOnWaypoint(const TrafficData& trafficData, AxisDirection direction, Vec3 offset,
                         TrafficSimulator& trafficSimulator);
    /// Claims the lane, giving up the one held; when another agent holds it, stops and waits for it instead.
    void SetWaypointPath(const TrafficData& trafficData);
    /// Passes the junction at the end of the held lane: turns towards its exit, or stops for good when refused.
    void HandleJunction();

    /// Gives up the held lane, waking whoever waits for it, and goes back to the pool.
    void Release();
    /// Goes back to the pool and leaves the held lanes alone, for a stream that forgets them all at once.
    void ReleaseWithoutPathRemoval();

    /// -1 without a simulator; otherwise by the held lane and the size of the turn.
    [[nodiscard]] float RotationSpeed() const;
    [[nodiscard]] const TrafficData& HeldPath() const { return m_waypointPath; }
    [[nodiscard]] bool IsStopped() const { return m_stopped; }
    [[nodiscard]] bool IsWaiting() const { return _waitingFor.has_value(); }
    [[nodiscard]] bool IsChangingDirection() const { return m_changingDirection; }
    [[nodiscard]] AxisDirection Direction() const { return m_direction; }
    [[nodiscard]] Vec3 TargetPosition() const { return m_targetPosition; }
    [[nodiscard]] Handle<TrafficSimulator> Simulator() const { return m_trafficSimulator; }

private:
    void FixedUpdate() override;
    void OnDestroy() override { StopWaiting(); }

    void WaitFor(const TrafficData& trafficData);
    void StopWaiting();
    /// At a plain lane end: on to the neighbour in the direction of travel.
    void MoveOnFromLaneEnd();
    void Turn(float step);
    void Steer(float step);
    /// Stops for good, as where the graph ends; only a release moves it again.
    void Halt(std::string_view why);
    void ReturnToPool();

    TrafficData m_waypointPath;
    bool m_changingDirection = false;
    bool m_stopped = false;
    AxisDirection m_direction = AxisDirection::Z;
    float m_turnAngle = 0;
    Vec3 m_targetPosition = kZero;
    Handle<TrafficSimulator> m_trafficSimulator;
    float targetRotation = 0;
    std::optional<Subscription> _waitingFor;

    VARNEL_CLASS(TrafficAI, Component)
};

} // namespace varnel
