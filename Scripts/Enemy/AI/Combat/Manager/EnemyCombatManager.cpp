/*
 * Keeps the fighting enemies in a map keyed by object id and switches the host object with the
 * player-detected variable. Awake subscribes and applies the present value, later changes arrive
 * through OnPlayerDetectedChanged, and Deinitialize drops both the subscription and the entries.
 */
#include "Scripts/Enemy/AI/Combat/Manager/EnemyCombatManager.h"

namespace varnel {

VARNEL_REGISTER(EnemyCombatManager)
VARNEL_REGISTER(EnemyCombatManagerBehaviour)

void EnemyCombatManager::GenerateInstance() {
    GenerateCompanion<EnemyCombatManagerBehaviour>();
}

// Runs as the host is created: from then on the host follows the flag.
void EnemyCombatManager::Awake() {
    if (!_playerDetected) {
        Log::Error("_playerDetected is not set on {}", Name());
        return;
    }
    // Unsubscribing first keeps a repeated Awake from handling each change twice.
    _playerDetected->OnValueChanged.Unsubscribe(this);
    _playerDetected->OnValueChanged.Subscribe(this, &EnemyCombatManager::OnPlayerDetectedChanged);
    const bool detected = _playerDetected->Value();
    Log::Info("Player detected: {}, {}", BoolText(detected), detected ? "activating" : "deactivating");
    SetHostActive(detected);
}

void EnemyCombatManager::Deinitialize() {
    if (_playerDetected)
        _playerDetected->OnValueChanged.Unsubscribe(this);
    mEnemyStates.clear();
    ManagerSO::Deinitialize();
}

void EnemyCombatManager::OnPlayerDetectedChanged(bool value) {
    if (value)
        Log::Info("Player detected, activating {}", Name());
    else
        Log::Info("Player lost, deactivating {}", Name());
    SetHostActive(value);
}

void EnemyCombatManager::SetHostActive(bool isActive) const {
    if (const Handle<ManagerBehaviourInstance<EnemyCombatManager>> host = Instance())
        host->Owner().SetActive(isActive);
}

void EnemyCombatManager::RegisterEnemy(Handle<SceneObject> enemy, const EnemyAttackData& attackData) {
    // A null handle is ignored. For a known enemy try_emplace changes nothing, so its
    // lastAttackTime survives too.
    if (enemy)
        mEnemyStates.try_emplace(enemy.Id(), EnemyCombatState{enemy, -999, attackData});
}

void EnemyCombatManager::UnregisterEnemy(Handle<SceneObject> enemy) {
    mEnemyStates.erase(enemy.Id());
}

// The pointer leads into the map: it stays valid while other enemies come and go, but not once
// this one is unregistered or the map is cleared.
const EnemyCombatManager::EnemyCombatState* EnemyCombatManager::Find(ObjectId enemy) const {
    const auto found = mEnemyStates.find(enemy);
    return found == mEnemyStates.end() ? nullptr : &found->second;
}

} // namespace varnel
