/*
 * Searches a sphere round the player on a countdown and publishes whether it found anything as a
 * shared flag. The countdown starts at zero, so the first update with an enemy about searches at
 * once.
 */
#include "Scripts/Enemy/Formation/EnemyDetectionHandler.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Physics.h"

namespace varnel {

VARNEL_REGISTER(EnemyDetectionHandler)

void EnemyDetectionHandler::Initialize() {
    SingletonAsset::Initialize();
    RuntimeRadius = _radius;
    mElapsedDetectionTime = 0;
}

void EnemyDetectionHandler::OnUpdate() {
    if (!_enemyExists || !_enemyExists->Value())
        return;
    if (mElapsedDetectionTime <= 0) {
        DetectEnemyAround();
        mElapsedDetectionTime = _detectionRate;
    } else {
        mElapsedDetectionTime -= Time::Delta();
    }
}

void EnemyDetectionHandler::DetectEnemyAround() {
    const Handle<SceneObject> player = _player ? _player->Value() : nullptr;
    if (!player || !_enemyAround)
        return;
    // One slot is enough, since the answer depends just on whether the count is above zero.
    std::array<Handle<Collider>, 1> found;
    const LayerMask layers = _enemyLayerMask ? _enemyLayerMask->Value() : LayerMask{};
    _enemyAround->SetValue(Physics::OverlapSphere(player->Position(), RuntimeRadius, found, layers) > 0);
}

} // namespace varnel
