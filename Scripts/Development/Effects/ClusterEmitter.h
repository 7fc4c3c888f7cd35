#pragma once

#include "Engine/Scene/Template.h"

namespace varnel {

/// A particle-like stream of whole objects: a pool of `MaxClusters` copies of random `Clusters`, one of which is
/// placed every `SpawnRate` seconds on a ring across the emitter's forward axis and then drifts along it for
/// `LifeTime` seconds. With every copy in flight a tick places none. A test behaviour of the effect scenes.
class ClusterEmitter : public Component {
public:
    std::vector<Handle<Template>> Clusters;
    int MaxClusters = 12;
    /// Metres a second along the emitter's forward axis.
    float ClusterAcceleration = 2;
    /// Seconds between two placements.
    float SpawnRate = 0.25f;
    float LifeTime = 2.5f;
    /// Smallest and largest uniform scale.
    Vec2 Size{0.3f, 0.8f};
    /// Smallest and largest distance from the axis.
    Vec2 Shape{0.5f, 1.5f};

    [[nodiscard]] std::span<const Handle<SceneObject>> Instances() const { return _clusters; }

private:
    void Start() override;
    void Update() override;

    Routine Spawner();
    void Place(SceneObject& cluster) const;

    std::vector<Handle<SceneObject>> _clusters;
    std::vector<float> _clustersLifetime;

    VARNEL_CLASS(ClusterEmitter, Component, Clusters, MaxClusters, ClusterAcceleration, SpawnRate, LifeTime, Size,
                 Shape)
};

} // namespace varnel
