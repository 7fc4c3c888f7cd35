/*
 * Keeps a fixed pool of scene objects and reuses them instead of creating more. Start fills the
 * pool with inactive copies, the Spawner routine wakes one per tick through Place, and Update
 * moves the active ones and switches them off when their time is up. The active flag alone tells a
 * copy in flight from a free one, and both vectors share one index.
 */
#include "Scripts/Development/Effects/ClusterEmitter.h"

#include "Engine/Loop/Random.h"
#include "Engine/Loop/Time.h"
#include "Engine/Loop/Waits.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {
namespace {

constexpr float kFullTurnDegrees = 360;

Quat RandomRotation() {
    return AngleAxis(Random().Range(0, kFullTurnDegrees), Random().OnUnitSphere());
}

} // namespace

VARNEL_REGISTER(ClusterEmitter)

void ClusterEmitter::Start() {
    if (Clusters.empty())
        return;
    for (int i = 0; i < MaxClusters; ++i) {
        const Handle<Template>& kind = Clusters[Random().Index(Clusters.size())];
        // An empty entry still uses up its turn, so the pool can end up smaller than MaxClusters.
        if (!kind)
            continue;
        SceneObject& cluster = Instantiate(*kind, Owner().Position(), RandomRotation());
        cluster.SetLocalScale(Vec3(Random().Range(Size.x, Size.y)));
        cluster.SetActive(false);
        _clusters.emplace_back(cluster);
        _clustersLifetime.push_back(0);
    }
    StartRoutine(Spawner());
}

Routine ClusterEmitter::Spawner() {
    while (true) {
        co_await Seconds(SpawnRate);
        // Takes the first free copy and stops. By default a copy flies for about 2.5 s and one is
        // placed every 0.25 s, so roughly ten of the twelve are out at once.
        for (std::size_t i = 0; i < _clusters.size(); ++i)
            if (_clusters[i] && !_clusters[i]->IsActiveSelf()) {
                Place(*_clusters[i]);
                // Without this reset a reused copy would keep its old age and be switched off at
                // the next Update.
                _clustersLifetime[i] = 0;
                break;
            }
    }
}

void ClusterEmitter::Place(SceneObject& cluster) const {
    const Vec3 axis = Owner().Forward();
    Vec3 across = Random().InsideUnitSphere();
    // Removes the part that lies along the axis: with axis (0, 0, 1), (0.3, 0.4, 0.5) becomes
    // (0.3, 0.4, 0).
    across -= axis * Dot(across, axis);
    cluster.SetPositionAndRotation(Owner().Position() + across * Random().Range(Shape.x, Shape.y), RandomRotation());
    cluster.SetLocalScale(Vec3(Random().Range(Size.x, Size.y)));
    cluster.SetActive(true);
}

void ClusterEmitter::Update() {
    const Vec3 drift = Owner().Forward() * (ClusterAcceleration * Time::Delta());
    for (std::size_t i = 0; i < _clusters.size(); ++i) {
        if (!_clusters[i] || !_clusters[i]->IsActiveSelf())
            continue;
        SceneObject& cluster = *_clusters[i];
        cluster.SetPosition(cluster.Position() + drift);
        if (_clustersLifetime[i] >= LifeTime)
            cluster.SetActive(false);
        else
            _clustersLifetime[i] += Time::Delta();
    }
}

} // namespace varnel
