/*
 * Reads and writes the finder through an optional shared variable; without one, reading gives null
 * and writing does nothing.
 */
#include "Scripts/Enemy/Stealth/PlayerInvestigationConfigurationSO.h"

namespace varnel {

VARNEL_REGISTER(PlayerInvestigationConfigurationSO)

Handle<SceneObject> PlayerInvestigationConfigurationSO::EnemyThatFoundPlayer() const {
    return _enemyThatFoundPlayer ? _enemyThatFoundPlayer->Value() : nullptr;
}

void PlayerInvestigationConfigurationSO::SetEnemyThatFoundPlayer(Handle<SceneObject> enemy) const {
    if (_enemyThatFoundPlayer)
        _enemyThatFoundPlayer->SetValue(enemy);
}

} // namespace varnel
