#pragma once

#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Enemy/Managers/AttackJobRoster.h"

namespace varnel {

/// Gives out attack jobs among the enemies of `_enemyList`, one at a time, to the best-placed ready one, as
/// AICombatAttackManagerSO does but from a scene: whether or not the player is detected, and without a time limit on
/// a job. An enemy that leaves the list while it holds the job has the job cancelled, and the next may go.
class AICombatAttack : public Component {
public:
    AttackPriorityWeights weights;

    [[nodiscard]] float CalculateAttackPriority(const EnemyCombatant& combatant) const;
    [[nodiscard]] bool IsJobInProgress() const { return m_jobs.IsJobInProgress(); }
    [[nodiscard]] Handle<EnemyCombatant> EnemyWithJob() const { return m_jobs.EnemyWithJob(); }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RegisterCombatant(Handle<SceneObject> enemy) { m_jobs.Add(*this, enemy); }
    void UnregisterCombatant(Handle<SceneObject> enemy) { m_jobs.Remove(*this, enemy); }
    [[nodiscard]] Handle<SceneObject> Player() const { return _playerTransform ? _playerTransform->Value() : nullptr; }

    Handle<ScriptableListTransform> _enemyList;
    Handle<TransformVariable> _playerTransform;
    AttackJobRoster m_jobs;

    VARNEL_CLASS(AICombatAttack, Component, _enemyList, _playerTransform, weights)
};

} // namespace varnel
