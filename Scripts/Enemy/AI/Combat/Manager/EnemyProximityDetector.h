#pragma once

#include "Engine/Physics/Collider.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// Times how long one enemy has stayed near the player, for the component that owns it and ticks it once a frame.
/// The query sees one enemy at a time: the one being timed stays timed while it remains within the radius, even when
/// the query returns another.
struct EnemyProximityDetector {
    /// Metres around the player.
    float proximityRadius = 5;
    /// Seconds an enemy must stay close before it is reported; it is then reported every tick until it leaves.
    float requiredProximityTime = 2;
    LayerMask enemyLayerMask;
    Handle<TransformVariable> _playerTransformVar;

    void CheckProximityEnemies();
    /// Within the radius of the player, inclusive; false without a player.
    [[nodiscard]] bool IsEnemyStillClose(const SceneObject& enemy) const;

    [[nodiscard]] Handle<SceneObject> CurrentCloseEnemy() const { return currentCloseEnemy; }
    [[nodiscard]] float CurrentProximityTime() const { return currentProximityTime; }

    VARNEL_RECORD(EnemyProximityDetector, proximityRadius, requiredProximityTime, enemyLayerMask, _playerTransformVar)

private:
    [[nodiscard]] Handle<SceneObject> player() const;
    void OnSpecificEnemyProximityThresholdReached(const SceneObject& enemy) const;
    static void OnEnemyProximityEnded(const SceneObject& enemy);

    float currentProximityTime = 0;
    Handle<SceneObject> currentCloseEnemy;
    std::array<Handle<Collider>, 1> nearbyEnemies{};
};

} // namespace varnel
