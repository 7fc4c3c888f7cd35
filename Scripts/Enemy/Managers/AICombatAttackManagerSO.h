#pragma once

#include "Scripts/Core/Singletons/AssetBehaviourSingleton.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Enemy/Managers/AttackJobRoster.h"

namespace varnel {

class AICombatAttackManagerMB;
class EnemyCombatant;

/// Gives out attack jobs while the player is detected, one at a time, to the best-placed enemy of the shared enemy
/// list. A job that has run longer than `attackJobTimeout` is handed to a strictly better candidate; the job of an
/// enemy that leaves the list is cancelled. Only with `_enabled` does it follow the list.
class AICombatAttackManagerSO : public AssetBehaviourSingleton<AICombatAttackManagerSO, AICombatAttackManagerMB> {
public:
    AttackPriorityWeights weights;
    /// Seconds.
    float attackJobTimeout = 3;

    void OnBehaviourUpdate() override;
    void RegisterCombatant(Handle<SceneObject> enemy);
    void UnregisterCombatant(Handle<SceneObject> enemy);
    [[nodiscard]] float CalculateAttackPriority(const EnemyCombatant& combatant) const;
    [[nodiscard]] bool IsJobInProgress() const { return m_jobs.IsJobInProgress(); }
    [[nodiscard]] Handle<EnemyCombatant> EnemyWithJob() const { return m_jobs.EnemyWithJob(); }
    [[nodiscard]] std::size_t CombatantCount() const { return m_jobs.Combatants().size(); }

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void AssignNextAttackJob();
    void Assign(EnemyCombatant& combatant);
    void ReassignTimedOutJob();
    [[nodiscard]] Vec3 PlayerPosition() const;

    bool _enabled = false;
    Handle<ScriptableListTransform> _enemyList;
    Handle<TransformVariable> _playerTransform;
    Handle<BoolVariable> _playerDetectedVar;

    AttackJobRoster m_jobs;
    float m_currentJobStartTime = 0;

    VARNEL_CLASS(AICombatAttackManagerSO, CustomAsset, _enabled, _enemyList, _playerTransform, _playerDetectedVar,
                 weights, attackJobTimeout)
};

class AICombatAttackManagerMB : public SingletonBehaviour<AICombatAttackManagerSO, AICombatAttackManagerMB> {
    VARNEL_CLASS(AICombatAttackManagerMB, Component)
};

} // namespace varnel
