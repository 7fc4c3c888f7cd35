/*
 * Each tick queries a sphere around the player and adds the frame's time to the one enemy being
 * followed. The followed enemy and its time change together: both are cleared when the query finds
 * nobody, and the time restarts when another enemy is taken up.
 */
#include "Scripts/Enemy/AI/Combat/Manager/EnemyProximityDetector.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Physics.h"

namespace varnel {

Handle<SceneObject> EnemyProximityDetector::player() const {
    return _playerTransformVar ? _playerTransformVar->Value() : nullptr;
}

bool EnemyProximityDetector::IsEnemyStillClose(const SceneObject& enemy) const {
    const Handle<SceneObject> target = player();
    return target && Distance(target->Position(), enemy.Position()) <= proximityRadius;
}

void EnemyProximityDetector::CheckProximityEnemies() {
    // Without a player the query is skipped and the tick counts as nobody near.
    const Handle<SceneObject> target = player();
    const int found = target ? Physics::OverlapSphere(target->Position(), proximityRadius, nearbyEnemies,
                                                      enemyLayerMask, Triggers::Ignore)
                             : 0;
    if (found == 0 || !nearbyEnemies[0]) {
        if (currentCloseEnemy)
            OnEnemyProximityEnded(*currentCloseEnemy);
        currentCloseEnemy = nullptr;
        currentProximityTime = 0;
        return;
    }
    if (!currentCloseEnemy || !IsEnemyStillClose(*currentCloseEnemy)) {
        currentCloseEnemy = Handle<SceneObject>::FromId(nearbyEnemies[0]->Owner().Id());
        currentProximityTime = 0;
    }
    // The tick that takes up an enemy already counts. With the default 2 seconds and frames of
    // 0.5, the fourth tick reaches the threshold, as equality is enough.
    currentProximityTime += Time::Delta();
    if (requiredProximityTime <= currentProximityTime)
        OnSpecificEnemyProximityThresholdReached(*currentCloseEnemy);
}

void EnemyProximityDetector::OnSpecificEnemyProximityThresholdReached(const SceneObject& enemy) const {
    Log::Info("Specific enemy {} has been close for {} seconds!", enemy.Name(), requiredProximityTime);
}

void EnemyProximityDetector::OnEnemyProximityEnded(const SceneObject& enemy) {
    Log::Info("Enemy {} is no longer in proximity!", enemy.Name());
}

} // namespace varnel
