#pragma once

#include "Scripts/Combat/Melee/Attacks/CombatAttackData.h"

#include <map>

namespace varnel {

class EnemyAIFirearmHandler;

/// The attack of a ranged enemy: it switches the laser sight on, and after `_delayDuration` seconds of game time
/// fires one burst through the enemy's EnemyAIFirearmHandler, aiming every late frame. The burst's end raises
/// OnSkillFinished. One asset serves any number of enemies at once: per-enemy state is kept by enemy.
///
/// Aiming and firing happen only in the late step, so the attack must be played by a driver that gives it (the
/// attack command under CheckScriptedBehavior). The attack command ends the attack with its animation, so the clip
/// outlasts the delay and the burst. An enemy without a firearm handler logs an error and fires nothing.
class CombatShootingData : public CombatAttackData {
public:
    void Play(SceneObject& source, Handle<SceneObject> targetToAttack) override;
    void OnLateUpdate(SceneObject& source, Handle<SceneObject> targetToAttack) override;
    void Exit(SceneObject& source, Handle<SceneObject> targetToAttack) override;

protected:
    void Initialize() override;

private:
    [[nodiscard]] Handle<EnemyAIFirearmHandler> HandlerOf(const SceneObject& source);
    Routine StartShooting(Handle<EnemyAIFirearmHandler> handler);
    void OnFiringStop(EnemyAIFirearmHandler& handler);

    /// Seconds from the start of the attack to the start of firing.
    float _delayDuration = 0;

    std::map<ObjectId, Handle<EnemyAIFirearmHandler>> m_enemyAIFirearmHandler;
    std::map<ObjectId, RoutineHandle> m_startShootingRoutine;

    VARNEL_CLASS(CombatShootingData, CombatAttackData, _delayDuration)
};

} // namespace varnel
