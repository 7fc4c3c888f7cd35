#include "Scripts/Environment/Traffic/TrafficSimulator.h"

#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Environment/Traffic/TrafficAI.h"
#include "Scripts/Environment/Traffic/TrafficPoolingSystem.h"

namespace varnel {

VARNEL_REGISTER(TrafficSimulator)

Vec3 TrafficSimulator::LaneOffset(Vec3 from, Vec3 to, int index) const {
    return TrafficPoint::GetLaneOffset(from, to, index == 0 ? _laneOffsets.x : _laneOffsets.y);
}

void TrafficSimulator::RemovePath(const TrafficData& path) {
    CustomDebug::EditorLog("[TrafficSimulator] Removing path TrafficData on " + Owner().Name());
    m_pathSet.erase(path);
    OnPathRemoved.Raise(path);
}

void TrafficSimulator::SpawnAgent(const TrafficData& lane, AxisDirection direction) {
    if (!_poolingSystem || !_poolingSystem->CanSpawnMoreCars() || !lane.IsSet() || lane.to->IsJunction() ||
        PathContains(lane))
        return;
    const Handle<TrafficAI> agent = _poolingSystem->GetFromPool();
    if (!agent)
        return;
    const Vec3 from = lane.from->Owner().Position();
    const Vec3 to = lane.to->Owner().Position();
    agent->SpawnOnWaypoint(lane, direction, LaneOffset(from, to, lane.index) + Vec3(0, _spawnLift, 0), *this);
}

void TrafficSimulator::ReleaseAllTraffic() {
    if (!_poolingSystem || !_poolingSystem->HasPool())
        return;
    m_pathSet.clear();
    for (const Handle<TrafficAI>& agent : TrafficPoolingSystem::GetActiveTrafficAIs())
        if (agent && agent->Owner().IsActiveInHierarchy())
            agent->ReleaseWithoutPathRemoval();
}

} // namespace varnel
