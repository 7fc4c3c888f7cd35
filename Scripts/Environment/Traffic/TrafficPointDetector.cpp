/*
 * Ties traffic to the area around the player through trigger events. TrafficArea moves the object,
 * TrafficPointDetector counts the colliders entering and asks the simulator for agents, and
 * TrafficAIDetector releases agents that leave. A staggered spawn runs as a routine over a
 * shuffled list made when it starts, and m_isSpawning keeps a second one from starting meanwhile.
 */
#include "Scripts/Environment/Traffic/TrafficPointDetector.h"

#include "Engine/Core/Log.h"
#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Environment/Traffic/TrafficAI.h"
#include "Scripts/Environment/Traffic/TrafficRandom.h"
#include "Scripts/Environment/Traffic/TrafficSimulator.h"

namespace varnel {
namespace {

/// The trigger on the detector's object, or an error naming it.
Handle<Collider> TriggerOf(const Component& detector) {
    const Handle<Collider> trigger = detector.GetComponent<Collider>();
    if (!trigger)
        Log::Error("{} on {} has no collider to watch", detector.GetTypeInfo().Name(), detector.Owner().Name());
    return trigger;
}

} // namespace

VARNEL_REGISTER(TrafficPointDetector)
VARNEL_REGISTER(TrafficAIDetector)
VARNEL_REGISTER(TrafficArea)

void TrafficPointDetector::Awake() {
    if (const Handle<Collider> trigger = TriggerOf(*this))
        trigger->OnTriggerEnter().Subscribe(this, &TrafficPointDetector::OnPointEntered);
}

void TrafficPointDetector::OnPointEntered(Collider& other) {
    if (!trafficSimulator || !IsActiveAndEnabled())
        return;
    // With a count of 5, the first four colliders only raise it. It is reset once a point is
    // found, so if the fifth has none the count stays at 5 and the sixth passes too.
    if (++m_hitCount < hitCountToSpawn)
        return;
    const Handle<TrafficPoint> point = other.GetComponent<TrafficPoint>();
    if (!point) {
        Log::Error("{}doesnt have TrafficWaypoint component attached", other.Owner().Name());
        return;
    }
    m_hitCount = 0;
    if (!useStaggeredSpawning || m_isSpawning)
        point->SpawnTraffic(*trafficSimulator);
    else
        StartRoutine(SpawnTrafficStaggered(point));
}

std::vector<TrafficPointDetector::SpawnPointData> TrafficPointDetector::GetSpawnPoints(const TrafficPoint& waypoint) {
    std::vector<SpawnPointData> candidates;
    const Handle<TrafficPoint> self = const_cast<TrafficPoint*>(&waypoint);
    for (const auto& [direction, neighbour] : waypoint.Neighbours()) {
        // Each neighbour adds four candidates, two lanes each way, so a point with four neighbours
        // yields 16.
        for (int lane = 0; lane < 2; ++lane)
            candidates.push_back({self, neighbour, direction, lane});
        for (int lane = 0; lane < 2; ++lane)
            candidates.push_back({neighbour, self, Utility::Reversed(direction), lane});
    }
    // A Fisher-Yates shuffle: each place swaps with a random one from itself to the end. The
    // staggered spawn takes only the front of the list, so without this it would favour the first
    // directions.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        std::swap(candidates[i], candidates[i + TrafficRandom().Index(candidates.size() - i)]);
    return candidates;
}

Routine TrafficPointDetector::SpawnTrafficStaggered(Handle<TrafficPoint> waypoint) {
    m_isSpawning = true;
    const std::vector<SpawnPointData> candidates = waypoint ? GetSpawnPoints(*waypoint) : std::vector<SpawnPointData>{};
    // A negative maximum is raised to 0 before the cast, since as an unsigned number it would
    // become huge and lift the limit.
    const std::size_t count = std::min(candidates.size(), static_cast<std::size_t>(std::max(0, maxSpawnsPerTrigger)));
    for (std::size_t i = 0; i < count; ++i) {
        co_await Seconds(spawnInterval + TrafficRandom().Range(0, randomDelayRange));
        SpawnSingleTraffic(candidates[i]);
    }
    m_isSpawning = false;
}

void TrafficPointDetector::SpawnSingleTraffic(const SpawnPointData& spawnData) const {
    // Tested again for each agent, because the simulator may have gone during the pauses of a
    // staggered spawn.
    if (trafficSimulator)
        trafficSimulator->SpawnAgent({spawnData.from, spawnData.to, spawnData.index}, spawnData.direction);
}

void TrafficAIDetector::Awake() {
    if (const Handle<Collider> trigger = TriggerOf(*this))
        trigger->OnTriggerExit().Subscribe(this, &TrafficAIDetector::OnAgentLeft);
}

void TrafficAIDetector::OnAgentLeft(Collider& other) {
    const Handle<TrafficAI> agent = other.GetComponent<TrafficAI>();
    if (!agent)
        return;
    CustomDebug::EditorLog("Releasing!");
    agent->Release();
}

void TrafficArea::FixedUpdate() {
    // Two things can be absent: the shared variable itself, and the player that it refers to at
    // the moment.
    if (!_playerTransform)
        return;
    if (const Handle<SceneObject> player = _playerTransform->Existing())
        Owner().SetPosition(player->Position());
}

} // namespace varnel
