#pragma once

#include "Engine/Graphs/Tasks.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// The player's lock-on: chooses the live enemy in combat that lies closest to where the player steers (or faces,
/// with the stick released), writes it into `_curEnemyTarget` and shows the indicator over it. The combat mission
/// step calls FindTarget every frame and SetTargetToNull at its end; so does the street fights' graph while enemies
/// anywhere have found the player. Otherwise the last target stays.
class PlayerCombatManager : public SingletonAsset<PlayerCombatManager> {
public:
    /// Candidates are the combat bots in their registry's order; ties keep the earlier one. Allocates nothing.
    void FindTarget();
    /// Absent clears the lock and hides the indicator.
    void SetTarget(Handle<SceneObject> enemy);
    void SetTargetToNull() { SetTarget(nullptr); }
    [[nodiscard]] Handle<SceneObject> CurrentTarget() const;

private:
    /// Squared horizontal metres; 0 or less takes any distance.
    float _maxSqrRadius = 100;
    Handle<BoolVariable> _directionInputDetected;
    Handle<Vector3Variable> _directionInput;
    Handle<TransformVariable> _playerTransform;
    Handle<TemplateVariable> _targetIndicator;
    Handle<TransformVariable> _curEnemyTarget;

    VARNEL_CLASS(PlayerCombatManager, CustomAsset, _maxSqrRadius, _directionInputDetected, _directionInput,
                 _playerTransform, _targetIndicator, _curEnemyTarget)
};

/// The marker over the locked enemy. It follows its target from a metre above rather than hanging under it, so that
/// it outlives an enemy that goes, and hides when the target is gone.
class LockOnIndicator : public Component {
public:
    void Follow(Handle<SceneObject> target);

private:
    void LateUpdate() override;

    Handle<SceneObject> _target;

    VARNEL_CLASS(LockOnIndicator, Component)
};

/// A graph action that makes the lock-on choose once, for fights outside a combat mission step.
class FindCombatTarget : public ActionTask {
    void OnExecute() override;

    VARNEL_CLASS(FindCombatTarget, ActionTask)
};

/// A graph action that drops the lock, once a fight outside a combat mission step is over.
class ClearCombatTarget : public ActionTask {
    void OnExecute() override;

    VARNEL_CLASS(ClearCombatTarget, ActionTask)
};

} // namespace varnel
