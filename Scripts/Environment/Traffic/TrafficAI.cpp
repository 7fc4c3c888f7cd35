/*
 * Drives one agent along the lanes of the waypoint graph. SpawnOnWaypoint places it and claims its
 * first lane; from then on each physics step heads for m_targetPosition and, near the lane's end,
 * lets HandleJunction or MoveOnFromLaneEnd choose the next one. Both go through SetWaypointPath,
 * which claims a lane by adding it to the simulator's set of held lanes. m_stopped gates the step:
 * a wait clears it once the awaited lane is given up, whereas a halt or a refusal at a junction
 * lasts until the agent is spawned again.
 */
#include "Scripts/Environment/Traffic/TrafficAI.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Environment/Traffic/TrafficJunction.h"
#include "Scripts/Environment/Traffic/TrafficPoolingSystem.h"
#include "Scripts/Environment/Traffic/TrafficSimulator.h"

#include <cmath>

namespace varnel {
namespace {

constexpr float kShortestMove = 1e-5f;
constexpr float kRightAngle = 90;

/// The yaw of a rotation: 0 facing +z, 90 facing +x.
float YawOf(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    return glm::degrees(std::atan2(forward.x, forward.z));
}

/// Where the lane ends, on its side of the segment and at the stream's height.
Vec3 LaneEnd(const TrafficSimulator& simulator, const TrafficData& lane) {
    const Vec3 from = lane.from->Owner().Position();
    const Vec3 to = lane.to->Owner().Position();
    return to + simulator.LaneOffset(from, to, lane.index) + Vec3(0, simulator.SpawnLift(), 0);
}

} // namespace

VARNEL_REGISTER(TrafficAI)

float TrafficAI::RotationSpeed() const {
    if (!m_trafficSimulator)
        return -1;
    const TrafficSimulator& simulator = *m_trafficSimulator;
    const bool isInnerLane = m_waypointPath.index == 0;
    // A turn of exactly 90 degrees already counts as a large one. The inner lane takes the fast
    // speed of the first pair but the slow speed of the second.
    if (m_turnAngle < kRightAngle)
        return isInnerLane ? simulator.FastRotateSpeed0() : simulator.SlowRotateSpeed0();
    return isInnerLane ? simulator.SlowRotateSpeed1() : simulator.FastRotateSpeed1();
}

void TrafficAI::SpawnOnWaypoint(const TrafficData& trafficData, AxisDirection direction, Vec3 offset,
                                TrafficSimulator& trafficSimulator) {
    // Must come before the simulator is replaced, because the old subscription is removed through
    // the simulator it was made on.
    StopWaiting();
    m_trafficSimulator = trafficSimulator;
    m_changingDirection = false;
    m_stopped = false;
    m_direction = direction;
    m_turnAngle = 0;
    // A reused agent's last lane was given up when it went back to the pool: never give it up again here.
    m_waypointPath = {};

    const Vec3 from = trafficData.from->Owner().Position();
    const Vec3 to = trafficData.to->Owner().Position();
    const Vec3 half = (to - from) * 0.5f;
    // On a segment 100 long, half is 50 long, so lane 0 starts at 50 - 25 = 25 and lane 1 at 50 +
    // 25 = 75.
    const Vec3 start = trafficData.index == 0 ? from + half - half * 0.5f : from + half + half * 0.5f;
    Owner().SetPosition(start + offset);
    Owner().LookAlong(Utility::AsXZOnlyV3(to - from));
    SetWaypointPath(trafficData);
}

void TrafficAI::SetWaypointPath(const TrafficData& trafficData) {
    if (!m_trafficSimulator || !trafficData.IsSet())
        return;
    TrafficSimulator& simulator = *m_trafficSimulator;
    // Tested before the present lane is given up, so an agent that has to wait still holds the
    // lane it stands on and keeps others out of it.
    if (simulator.PathContains(trafficData)) {
        WaitFor(trafficData);
        return;
    }
    // The field is emptied before the removal runs, so whatever the removal wakes finds this agent
    // holding no lane.
    if (m_waypointPath.IsSet())
        simulator.RemovePath(std::exchange(m_waypointPath, {}));
    m_waypointPath = trafficData;
    simulator.AddPath(trafficData);
    m_targetPosition = LaneEnd(simulator, trafficData);
}

void TrafficAI::WaitFor(const TrafficData& trafficData) {
    StopWaiting();
    m_stopped = true;
    _waitingFor = m_trafficSimulator->OnPathRemoved.Subscribe(this, [this, trafficData](const TrafficData& removed) {
        // The event reports any lane given up in the stream, so the others are ignored here.
        if (removed != trafficData)
            return;
        StopWaiting();
        CustomDebug::EditorLog("Path removed");
        m_stopped = false;
        // Asks for the lane again instead of taking it for granted: when several agents wait for
        // one lane, the first to be called claims it and the next finds it held and waits anew.
        SetWaypointPath(trafficData);
    });
}

void TrafficAI::StopWaiting() {
    if (!_waitingFor)
        return;
    if (m_trafficSimulator)
        m_trafficSimulator->OnPathRemoved.Unsubscribe(*_waitingFor);
    _waitingFor.reset();
}

void TrafficAI::HandleJunction() {
    const TrafficPoint& junctionPoint = *m_waypointPath.to;
    const Handle<TrafficJunction> junction = junctionPoint.Junction();
    if (!junction) {
        Halt("its junction has no lights");
        return;
    }
    const TrafficPoint::Passage passage = TrafficPoint::GetJunctionFlowControl(m_direction, junctionPoint, *junction);
    m_direction = passage.direction;
    // A refusal leaves the direction unchanged. FixedUpdate skips a stopped agent, so the junction
    // is not asked again.
    m_stopped = !passage.isAllowed;
    if (m_stopped)
        return;
    const Handle<TrafficPoint> exit = junctionPoint.Neighbour(m_direction);
    if (!exit) {
        Halt("the junction has no way out ahead");
        return;
    }
    const TrafficData exitLane{m_waypointPath.to, exit, m_waypointPath.index};
    targetRotation = Utility::ToAngle(m_direction);
    // Set before the exit lane is claimed: if that lane is held, the agent stops with its turn
    // already prepared and carries it out once woken.
    m_changingDirection = true;
    // Measured to the exit lane's end, which a wait for that lane leaves unclaimed.
    m_turnAngle = Utility::FlatAngle(Owner().Forward(),
                                     LaneEnd(*m_trafficSimulator, exitLane) - junctionPoint.Owner().Position());
    SetWaypointPath(exitLane);
}

void TrafficAI::MoveOnFromLaneEnd() {
    const Handle<TrafficPoint> point = m_waypointPath.to;
    const Handle<TrafficPoint> next = point->Neighbour(m_direction);
    if (!next) {
        Halt("the graph ends ahead");
        return;
    }
    if (next->IsJunction()) {
        const Handle<TrafficJunction> junction = next->Junction();
        // Asked before the lane towards the junction is claimed, so a refused agent stops at the
        // end of its present lane and leaves the next one free. Only the permission counts here;
        // HandleJunction works out the exit when the agent gets there.
        m_stopped = !junction || !TrafficPoint::GetJunctionFlowControl(m_direction, *next, *junction).isAllowed;
        if (m_stopped)
            return;
    }
    SetWaypointPath({point, next, m_waypointPath.index});
}

void TrafficAI::Halt(std::string_view why) {
    Log::Warning("[TrafficAI] {} stops: {}", Owner().Name(), why);
    m_stopped = true;
}

void TrafficAI::FixedUpdate() {
    if (m_stopped || !m_trafficSimulator || !m_waypointPath.IsSet())
        return;
    const TrafficSimulator& simulator = *m_trafficSimulator;
    const Vec3 position = Owner().Position();
    const float ax = std::abs(m_targetPosition.x - position.x);
    const float az = std::abs(m_targetPosition.z - position.z);
    // Compares x and z separately, so the zone is a square around the target and height plays no
    // part. A plain lane end must pass this test and the arrival test.
    if (ax < simulator.TurnDistance() && az < simulator.TurnDistance()) {
        if (m_waypointPath.to->IsJunction())
            HandleJunction();
        else if (ax < simulator.ArriveDistance() && az < simulator.ArriveDistance())
            MoveOnFromLaneEnd();
        // The calls above may have stopped the agent, which then must not move in this step.
        if (m_stopped)
            return;
    }
    const float step = Time::kFixedDelta;
    if (m_changingDirection)
        Turn(step);
    else
        Steer(step);
}

void TrafficAI::Turn(float step) {
    const float maxDegrees = step * RotationSpeed();
    const Vec3 euler = EulerAngles(Owner().Rotation());
    const float yaw = YawOf(Owner().Rotation());
    // Brings the difference into the range above -180 up to 180, so the agent turns the short way
    // round. A target of 270 and a yaw of 10 give 260, then -100.
    float delta = std::fmod(targetRotation - yaw, 360.0f);
    if (delta < 0)
        delta += 360;
    if (delta > 180)
        delta -= 360;
    // The turn ends when it snaps onto its target, not when a yaw read back happens to equal it.
    const bool isDone = -maxDegrees < delta && delta < maxDegrees;
    const float newYaw = isDone ? targetRotation : yaw + maxDegrees * (delta < 0 ? -1.0f : 1.0f);
    Owner().SetRotation(Euler(euler.x, newYaw, euler.z));
    if (isDone)
        m_changingDirection = false;
    // Moves along the heading just set, so the agent drives an arc and does not aim at its target
    // until the turn is done.
    Owner().SetPosition(Owner().Position() + Owner().Forward() * step * m_trafficSimulator->Speed());
}

void TrafficAI::Steer(float step) {
    const Vec3 position = Owner().Position();
    const Vec3 toTarget = m_targetPosition - position;
    const float distance = glm::length(toTarget);
    if (distance > kShortestMove) {
        const Vec3 level = Utility::AsXZOnlyV3(toTarget);
        // Here the rotation speed sets a share of the remaining angle, not degrees as in Turn: a
        // speed of 5 over a step of 0.02 closes a tenth of it. The clamp keeps a large product
        // from overshooting.
        const float factor = std::clamp(step * RotationSpeed(), 0.0f, 1.0f);
        // A target straight above or below gives no level heading, and normalizing a zero vector
        // would yield NaN.
        if (glm::dot(level, level) >= 1e-10f)
            Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(glm::normalize(level)), factor));
    }
    const float travel = step * m_trafficSimulator->Speed();
    // Landing on the target when it is within reach prevents overshooting, and also avoids the
    // division when the distance is 0.
    Owner().SetPosition(distance <= travel ? m_targetPosition : position + toTarget / distance * travel);
}

void TrafficAI::Release() {
    const TrafficData held = std::exchange(m_waypointPath, {});
    // Both the lane and the wait are dropped before the removal is announced, so it cannot set
    // this agent moving again on its way to the pool.
    StopWaiting();
    if (m_trafficSimulator && held.IsSet())
        m_trafficSimulator->RemovePath(held);
    ReturnToPool();
}

void TrafficAI::ReleaseWithoutPathRemoval() {
    ReturnToPool();
}

void TrafficAI::ReturnToPool() {
    StopWaiting();
    m_waypointPath = {};
    m_stopped = true;
    m_changingDirection = false;
    const Handle<TrafficPoolingSystem> pool = m_trafficSimulator ? m_trafficSimulator->PoolingSystem() : nullptr;
    if (pool)
        pool->Return(*this);
    else
        Owner().SetActive(false);
}

} // namespace varnel
