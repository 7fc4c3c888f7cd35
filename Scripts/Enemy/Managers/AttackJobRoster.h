#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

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

/// What a coordinator of attack jobs keeps: its combatants in the order they joined, and the one job among them.
/// The end of any combatant's job frees it, as does the holder's leaving, which cancels the job.
class AttackJobRoster {
public:
    /// Lists the enemy's combatant unless it has none or is listed; `coordinator` hears the ends of its jobs.
    void Add(Object& coordinator, Handle<SceneObject> enemy);
    /// Unlists the enemy's combatant; when it held the job, the job is cancelled and the roster freed.
    void Remove(Object& coordinator, Handle<SceneObject> enemy);
    /// Stops hearing every combatant, and forgets them.
    void Clear(Object& coordinator);
    /// Forgets destroyed combatants, and a job whose holder is gone.
    void ForgetDestroyed();
    /// Marks the job running before handing it out: a job with nothing to play ends inside the call.
    void Assign(EnemyCombatant& combatant, Handle<SceneObject> target);
    void Free();

    [[nodiscard]] std::span<const Handle<EnemyCombatant>> Combatants() const { return m_availableCombatants; }
    [[nodiscard]] bool IsJobInProgress() const { return m_isJobInProgress; }
    [[nodiscard]] Handle<EnemyCombatant> EnemyWithJob() const { return m_enemyWithJob; }
    /// The listed combatant of the enemy, or none.
    [[nodiscard]] Handle<EnemyCombatant> Find(Handle<SceneObject> enemy) const;

private:
    std::vector<Handle<EnemyCombatant>> m_availableCombatants;
    bool m_isJobInProgress = false;
    Handle<EnemyCombatant> m_enemyWithJob;
};

} // namespace varnel
