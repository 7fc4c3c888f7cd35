#pragma once

#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Core/Startup/IManager.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// Tells whether a living enemy stands within a radius of the player, looking every `_detectionRate` seconds while
/// any enemy exists. The game manager drives it; with no enemy it keeps its last answer.
class EnemyDetectionHandler : public SingletonAsset<EnemyDetectionHandler>, public IManager {
public:
    [[nodiscard]] float DefaultRadius() const { return _radius; }
    /// The radius searched, in metres.
    float RuntimeRadius = 0;

    /// Searches at once and writes the answer.
    void DetectEnemyAround();

    void OnAwake() override {}
    void OnStart() override {}
    void OnUpdate() override;
    void DrawGizmos() override {}

protected:
    void Initialize() override;

private:
    /// Metres.
    float _radius = 10;
    /// Seconds between two searches.
    float _detectionRate = 0.5f;
    Handle<LayerMaskVariable> _enemyLayerMask;
    Handle<TransformVariable> _player;
    Handle<BoolVariable> _enemyExists;
    Handle<BoolVariable> _enemyAround;
    float mElapsedDetectionTime = 0;

    VARNEL_CLASS(EnemyDetectionHandler, CustomAsset, _radius, _detectionRate, _enemyLayerMask, _player, _enemyExists,
                 _enemyAround)
};

} // namespace varnel
