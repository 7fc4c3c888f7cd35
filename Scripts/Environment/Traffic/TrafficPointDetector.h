#pragma once

#include "Engine/Physics/Collider.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Environment/Traffic/TrafficPoint.h"

namespace varnel {

/// Brings traffic to the places its trigger passes: on every `hitCountToSpawn`-th collider that enters the trigger on
/// its object, it spawns agents on the lanes beside that collider's point, a few at a time with short pauses, or all
/// at once while such a spawn still runs. Its object's layer decides what enters: the points of its stream alone. A
/// counted collider without a point is reported and the next one tries again.
class TrafficPointDetector : public Component {
public:
    /// A lane to spawn on, leaving `from` for `to`.
    struct SpawnPointData {
        Handle<TrafficPoint> from;
        Handle<TrafficPoint> to;
        AxisDirection direction = AxisDirection::Z;
        int index = 0;
    };

    /// Both lanes in both directions of every segment at the point, shuffled.
    [[nodiscard]] static std::vector<SpawnPointData> GetSpawnPoints(const TrafficPoint& waypoint);
    void SpawnSingleTraffic(const SpawnPointData& spawnData) const;
    [[nodiscard]] bool IsSpawning() const { return m_isSpawning; }

    Handle<TrafficSimulator> trafficSimulator;
    int hitCountToSpawn = 5;
    /// Seconds of game time before each staggered spawn, plus up to `randomDelayRange`.
    float spawnInterval = 0.5f;
    float randomDelayRange = 0.3f;
    int maxSpawnsPerTrigger = 4;
    bool useStaggeredSpawning = true;

private:
    void Awake() override;
    void OnPointEntered(Collider& other);
    Routine SpawnTrafficStaggered(Handle<TrafficPoint> waypoint);

    int m_hitCount = 0;
    bool m_isSpawning = false;

    VARNEL_CLASS(TrafficPointDetector, Component, trafficSimulator, hitCountToSpawn, spawnInterval, randomDelayRange,
                 maxSpawnsPerTrigger, useStaggeredSpawning)
};

/// Gives back to its pool every traffic agent that leaves the trigger on its object, so that traffic lives only
/// where the trigger reaches.
class TrafficAIDetector : public Component {
private:
    void Awake() override;
    void OnAgentLeft(Collider& other);

    VARNEL_CLASS(TrafficAIDetector, Component)
};

/// Keeps the traffic detectors on its object around the player: each physics step it moves to the shared player
/// transform, before the triggers are tested. Without a player it stays where it is.
class TrafficArea : public Component {
private:
    void FixedUpdate() override;

    Handle<TransformVariable> _playerTransform;

    VARNEL_CLASS(TrafficArea, Component, _playerTransform)
};

} // namespace varnel
