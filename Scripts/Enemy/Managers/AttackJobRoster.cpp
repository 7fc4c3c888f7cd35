/*
 * Scores combatants for an attack job and records which one holds it. The running flag and the
 * holder are set together in Assign and cleared together in Free, which runs when a listed
 * combatant reports an end, the holder is removed or destroyed, or the list is cleared.
 * Subscriptions are keyed by the coordinator, so Add, Remove and Clear must be given the same one.
 */
#include "Scripts/Enemy/Managers/AttackJobRoster.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyCombatant.h"

#include <limits>

namespace varnel {

// With the default weights, a combatant that has waited 2.5 of 5 seconds and stands 3 m away
// scores 0.5 + (1 - 1/3) = 1.17, plus 1 if its type is preferred.
float AttackPriorityWeights::PriorityOf(const EnemyCombatant& combatant, Vec3 player) const {
    const float waited = std::clamp(Time::Now() - combatant.LastAttackTime(), 0.0f, maxWaitTime);
    const float wait = maxWaitTime > 0 ? waited / maxWaitTime : 1;
    const float span = maxAttackRange - idealAttackRange;
    const float offIdeal = std::abs(Distance(combatant.Owner().Position(), player) - idealAttackRange);
    // Standing too close costs as much as standing too far: 1 m and 3 m score alike around an
    // ideal of 2. Without a positive span, only the exact ideal distance scores.
    const float near = span > 0 ? std::clamp(1 - offIdeal / span, 0.0f, 1.0f) : (offIdeal == 0 ? 1.0f : 0.0f);
    const float type = combatant.IsHighPriorityType() ? 1 : 0;
    return wait * waitTimeWeight + near * distanceWeight + type * botTypeWeight;
}

EnemyCombatant* AttackPriorityWeights::BestOf(std::span<const Handle<EnemyCombatant>> combatants, Vec3 player) const {
    EnemyCombatant* best = nullptr;
    // Starts at the lowest float, not 0, so a combatant with a negative score can still be chosen.
    float bestPriority = -std::numeric_limits<float>::max();
    for (const Handle<EnemyCombatant>& combatant : combatants) {
        if (!combatant || !combatant->CanAttack())
            continue;
        const float priority = PriorityOf(*combatant, player);
        if (priority > bestPriority) {
            bestPriority = priority;
            best = combatant.Get();
        }
    }
    return best;
}

Handle<EnemyCombatant> AttackJobRoster::Find(Handle<SceneObject> enemy) const {
    const Handle<EnemyCombatant> combatant = enemy ? enemy->GetComponent<EnemyCombatant>() : nullptr;
    const bool listed = combatant && std::ranges::find(m_availableCombatants, combatant) != m_availableCombatants.end();
    return listed ? combatant : nullptr;
}

void AttackJobRoster::Add(Object& coordinator, Handle<SceneObject> enemy) {
    const Handle<EnemyCombatant> combatant = enemy ? enemy->GetComponent<EnemyCombatant>() : nullptr;
    if (!combatant || Find(enemy))
        return;
    m_availableCombatants.push_back(combatant);
    // The callback captures this roster, so the roster must stay at its address while subscribed.
    combatant->OnAttackComplete.Subscribe(&coordinator, [this](EnemyCombatant&) { Free(); });
}

// A holder that leaves would never report its job's end again, and would hold the coordinator for good.
void AttackJobRoster::Remove(Object& coordinator, Handle<SceneObject> enemy) {
    const Handle<EnemyCombatant> combatant = Find(enemy);
    if (!combatant)
        return;
    std::erase(m_availableCombatants, combatant);
    // Stops listening before the cancel below, so an end raised inside it does not reach the
    // roster; the explicit Free settles the state.
    combatant->OnAttackComplete.Unsubscribe(&coordinator);
    if (m_enemyWithJob != combatant)
        return;
    combatant->CancelAttackJob();
    Free();
}

void AttackJobRoster::Clear(Object& coordinator) {
    for (const Handle<EnemyCombatant>& combatant : m_availableCombatants)
        if (combatant)
            combatant->OnAttackComplete.Unsubscribe(&coordinator);
    m_availableCombatants.clear();
    Free();
}

void AttackJobRoster::ForgetDestroyed() {
    std::erase_if(m_availableCombatants, [](const Handle<EnemyCombatant>& combatant) { return !combatant; });
    // A destroyed holder's handle tests empty while the flag stays set; that pair marks a job
    // nobody will finish.
    if (m_isJobInProgress && !m_enemyWithJob)
        Free();
}

void AttackJobRoster::Assign(EnemyCombatant& combatant, Handle<SceneObject> target) {
    m_isJobInProgress = true;
    m_enemyWithJob = Handle<EnemyCombatant>::FromId(combatant.Id());
    combatant.AssignAttackJob(target);
}

void AttackJobRoster::Free() {
    m_isJobInProgress = false;
    m_enemyWithJob = nullptr;
}

} // namespace varnel
