#pragma once

#include "Scripts/Enemy/AI/Combat/Manager/EnemyProximityDetector.h"

namespace varnel {

class CombatAIBotDataSO;

/// Watches which enemy stays close to the player in a fight, once a frame, and keeps a timer of idle seconds that
/// StartAttack draws from `_idleDuration`.
class CombatBotAIMeleeManager : public Component {
public:
    /// Sets the timer to a random time between `_idleDuration`'s x and y seconds.
    void StartAttack();
    /// Seconds left; it goes on below zero.
    [[nodiscard]] float Timer() const { return mTimer; }
    [[nodiscard]] const EnemyProximityDetector& ProximityDetector() const { return _enemyProximityDetector; }

private:
    void Update() override;

    /// Seconds, least and most.
    Vec2 _idleDuration{1, 3};
    Handle<CombatAIBotDataSO> _data;
    EnemyProximityDetector _enemyProximityDetector;
    float mTimer = 0;

    VARNEL_CLASS(CombatBotAIMeleeManager, Component, _idleDuration, _data, _enemyProximityDetector, StartAttack)
};

} // namespace varnel
