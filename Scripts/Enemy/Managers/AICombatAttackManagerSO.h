#pragma once

#include "Scripts/Core/Singletons/AssetBehaviourSingleton.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

class AICombatAttackManagerMB;
class EnemyCombatant;

/// How a coordinator ranks the enemies that may attack: by how long each has waited, how near it stands to the
/// ideal distance, and whether it is of a preferred kind.
struct AttackPriorityWeights {
    float waitTimeWeight = 1;
    float distanceWeight = 1;
    float botTypeWeight = 1;
    /// Metres from the player that score best, and where the distance term reaches 0.
    float idealAttackRange = 2;
    float maxAttackRange = 5;
    /// Seconds of waiting at which the waiting term is full.
    float maxWaitTime = 5;

    [[nodiscard]] float PriorityOf(const EnemyCombatant& combatant, Vec3 player) const;
    /// The ready combatant of highest priority; the earlier one on a tie.
    [[nodiscard]] EnemyCombatant* BestOf(std::span<const Handle<EnemyCombatant>> combatants, Vec3 player) const;

    VARNEL_RECORD(AttackPriorityWeights, waitTimeWeight, distanceWeight, botTypeWeight, idealAttackRange,
                  maxAttackRange, maxWaitTime)
};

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
    [[nodiscard]] bool IsJobInProgress() const { return m_isJobInProgress; }
    [[nodiscard]] Handle<EnemyCombatant> EnemyWithJob() const { return m_enemyWithJob; }
    [[nodiscard]] std::size_t CombatantCount() const { return m_availableCombatants.size(); }

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void HandleAttackComplete(EnemyCombatant& combatant);
    void AssignNextAttackJob();
    void Assign(EnemyCombatant& combatant);
    void ReassignTimedOutJob();
    [[nodiscard]] Vec3 PlayerPosition() const;

    bool _enabled = false;
    Handle<ScriptableListTransform> _enemyList;
    Handle<TransformVariable> _playerTransform;
    Handle<BoolVariable> _playerDetectedVar;

    std::vector<Handle<EnemyCombatant>> m_availableCombatants;
    bool m_isJobInProgress = false;
    float m_currentJobStartTime = 0;
    Handle<EnemyCombatant> m_enemyWithJob;

    VARNEL_CLASS(AICombatAttackManagerSO, CustomAsset, _enabled, _enemyList, _playerTransform, _playerDetectedVar,
                 weights, attackJobTimeout)
};

class AICombatAttackManagerMB : public SingletonBehaviour<AICombatAttackManagerSO, AICombatAttackManagerMB> {
    VARNEL_CLASS(AICombatAttackManagerMB, Component)
};

} // namespace varnel
