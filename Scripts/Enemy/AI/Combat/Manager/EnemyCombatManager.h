#pragma once

#include "Engine/Variables/Variable.h"
#include "Scripts/Core/Singletons/ManagerSO.h"

#include <map>

namespace varnel {

/// The registry of the enemies that take part in combat. Its host object is active exactly while the shared
/// player-detected flag is set; the registry itself outlasts the host's switching and changes only by registration.
class EnemyCombatManager : public ManagerSO<EnemyCombatManager> {
public:
    /// Distances from the player in metres.
    struct EnemyAttackData {
        float idealAttackRange = 5;
        float maxAttackRange = 10;
        float minAttackRange = 2;

        VARNEL_RECORD(EnemyAttackData, idealAttackRange, maxAttackRange, minAttackRange)
    };

    struct EnemyCombatState {
        Handle<SceneObject> enemy;
        /// Seconds of scene time; long ago for a new entry.
        float lastAttackTime = -999;
        EnemyAttackData attackData;
    };

    /// A second registration of the same enemy keeps the first one's data.
    void RegisterEnemy(Handle<SceneObject> enemy, const EnemyAttackData& attackData);
    void UnregisterEnemy(Handle<SceneObject> enemy);
    /// Absent for an enemy that is not registered.
    [[nodiscard]] const EnemyCombatState* Find(ObjectId enemy) const;
    [[nodiscard]] std::size_t Count() const { return mEnemyStates.size(); }

    void Awake() override;

protected:
    void GenerateInstance() override;
    void Deinitialize() override;

private:
    void OnPlayerDetectedChanged(bool value);
    void SetHostActive(bool isActive) const;

    Handle<BoolVariable> _playerDetected;
    std::map<ObjectId, EnemyCombatState> mEnemyStates;

    VARNEL_CLASS(EnemyCombatManager, ManagerAsset, _playerDetected)
};

/// The host of the registry; it has nothing of its own to do each frame.
class EnemyCombatManagerBehaviour : public ManagerBehaviourInstance<EnemyCombatManager> {
    VARNEL_CLASS(EnemyCombatManagerBehaviour, Component)
};

} // namespace varnel
