/*
 * Keeps one stream's set of held lanes and feeds agents from the pool onto its graph. SpawnAgent
 * asks the pool and the set first, then places the agent with the stream's offset and lift;
 * RemovePath frees one lane and tells the listeners. ReleaseAllTraffic reaches past this stream,
 * since the list of active agents it walks covers the others too.
 */
#include "Scripts/Environment/Traffic/TrafficSimulator.h"

#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Environment/Traffic/TrafficAI.h"
#include "Scripts/Environment/Traffic/TrafficPoolingSystem.h"

namespace varnel {
namespace {

constexpr float kKerbHeight = 0.259f;

} // namespace

VARNEL_REGISTER(TrafficSimulator)

Vec3 TrafficSimulator::LaneOffset(Vec3 from, Vec3 to, int index) const {
    // Index 0 takes x and any other index y.
    if (_laneOffsets)
        return TrafficPoint::GetLaneOffset(from, to, index == 0 ? _laneOffsets->x : _laneOffsets->y);
    return _trafficType == TrafficType::Pedestrian ? TrafficPoint::GetPedestrianLaneOffset(from, to, index, true)
                                                   : TrafficPoint::GetCarLaneOffset(from, to, index, true);
}

float TrafficSimulator::SpawnLift() const {
    return _spawnLift.value_or(_trafficType == TrafficType::Pedestrian ? kKerbHeight : 0.0f);
}

void TrafficSimulator::RemovePath(const TrafficData& path) {
    CustomDebug::EditorLog("Removing path TrafficData");
    // Erased before the event is raised, so a listener that calls PathContains from its handler
    // already finds the lane free.
    m_pathSet.erase(path);
    OnPathRemoved.Raise(path);
}

void TrafficSimulator::SpawnAgent(const TrafficData& lane, AxisDirection direction) {
    // Checked before an agent is taken out of the pool, so a refused lane costs none; IsSet comes
    // before the first use of `lane.to`.
    if (!_poolingSystem || !_poolingSystem->CanSpawnMoreCars() || !lane.IsSet() || lane.to->IsJunction() ||
        PathContains(lane))
        return;
    const Handle<TrafficAI> agent = _poolingSystem->GetFromPool();
    if (!agent)
        return;
    const Vec3 from = lane.from->Owner().Position();
    const Vec3 to = lane.to->Owner().Position();
    agent->SpawnOnWaypoint(lane, direction, LaneOffset(from, to, lane.index) + Vec3(0, SpawnLift(), 0), *this);
}

void TrafficSimulator::ReleaseAllTraffic() {
    if (!_poolingSystem || !_poolingSystem->HasPool())
        return;
    m_pathSet.clear();
    for (const Handle<TrafficAI>& agent : TrafficPoolingSystem::GetActiveTrafficAIs()) {
        if (!agent || !agent->Owner().IsActiveInHierarchy())
            continue;
        // Another stream's lane would otherwise stay held by nobody and block that stream for good.
        if (const Handle<TrafficSimulator> stream = agent->Simulator(); stream && stream.Get() != this)
            stream->m_pathSet.erase(agent->HeldPath());
        agent->ReleaseWithoutPathRemoval();
    }
}

} // namespace varnel
