/*
 * Draws an idle time on StartAttack, counts it down each frame and ticks the proximity detector,
 * which adds one frame's delta per call.
 */
#include "Scripts/Enemy/AI/Combat/Bot/CombatBotAIMeleeManager.h"

#include "Engine/Loop/Random.h"
#include "Engine/Loop/Time.h"
#include "Scripts/Enemy/AI/Combat/Bot/CombatAIBot.h"

namespace varnel {

VARNEL_REGISTER(CombatBotAIMeleeManager)

void CombatBotAIMeleeManager::StartAttack() {
    mTimer = Random().Range(_idleDuration.x, _idleDuration.y);
}

void CombatBotAIMeleeManager::Update() {
    mTimer -= Time::Delta();
    _enemyProximityDetector.CheckProximityEnemies();
}

} // namespace varnel
