/*
 * Keeps a job roster in step with the enemy list through its add and remove events, and each
 * update offers a free job to the best candidate.
 */
#include "Scripts/Enemy/Managers/AICombatAttack.h"

namespace varnel {

VARNEL_REGISTER(AICombatAttack)

void AICombatAttack::Awake() {
    if (!_enemyList)
        return;
    _enemyList->OnItemAdded.Subscribe(this, &AICombatAttack::RegisterCombatant);
    _enemyList->OnItemRemoved.Subscribe(this, &AICombatAttack::UnregisterCombatant);
}

void AICombatAttack::OnDestroy() {
    if (_enemyList) {
        _enemyList->OnItemAdded.Unsubscribe(this);
        _enemyList->OnItemRemoved.Unsubscribe(this);
    }
    m_jobs.Clear(*this);
}

float AICombatAttack::CalculateAttackPriority(const EnemyCombatant& combatant) const {
    const Handle<SceneObject> player = Player();
    // Without a player the priority is reckoned from the origin; Update returns before scoring in
    // that case.
    return weights.PriorityOf(combatant, player ? player->Position() : kZero);
}

void AICombatAttack::Update() {
    m_jobs.ForgetDestroyed();
    const Handle<SceneObject> player = Player();
    if (m_jobs.IsJobInProgress() || m_jobs.Combatants().empty() || !player)
        return;
    // No candidate leaves the job free until the next update.
    if (EnemyCombatant* candidate = weights.BestOf(m_jobs.Combatants(), player->Position()))
        m_jobs.Assign(*candidate, player);
}

} // namespace varnel
