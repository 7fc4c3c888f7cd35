/*
 * Shares out attack jobs while the player is detected. List events fill the roster; each update
 * drops destroyed combatants, then may pass on a job that has run too long, then fills a free one.
 * Assignments go through Assign, which restarts the clock the timeout is measured by.
 */
#include "Scripts/Enemy/Managers/AICombatAttackManagerSO.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyCombatant.h"

namespace varnel {

VARNEL_REGISTER(AICombatAttackManagerSO)
VARNEL_REGISTER(AICombatAttackManagerMB)

void AICombatAttackManagerSO::Initialize() {
    AssetBehaviourSingleton::Initialize();
    m_jobs.Clear(*this);
    if (!_enabled || !_enemyList)
        return;
    // Unsubscribing first keeps a repeated Initialize from registering the handlers twice.
    _enemyList->OnItemAdded.Unsubscribe(this);
    _enemyList->OnItemRemoved.Unsubscribe(this);
    _enemyList->OnItemAdded.Subscribe(this, &AICombatAttackManagerSO::RegisterCombatant);
    _enemyList->OnItemRemoved.Subscribe(this, &AICombatAttackManagerSO::UnregisterCombatant);
}

void AICombatAttackManagerSO::Deinitialize() {
    if (_enemyList) {
        _enemyList->OnItemAdded.Unsubscribe(this);
        _enemyList->OnItemRemoved.Unsubscribe(this);
    }
    m_jobs.Clear(*this);
    AssetBehaviourSingleton::Deinitialize();
}

Vec3 AICombatAttackManagerSO::PlayerPosition() const {
    const Handle<SceneObject> player = _playerTransform ? _playerTransform->Value() : nullptr;
    return player ? player->Position() : kZero;
}

float AICombatAttackManagerSO::CalculateAttackPriority(const EnemyCombatant& combatant) const {
    return weights.PriorityOf(combatant, PlayerPosition());
}

void AICombatAttackManagerSO::OnBehaviourUpdate() {
    if (!_playerDetectedVar || !_playerDetectedVar->Value() || !_playerTransform || !_playerTransform->Value())
        return;
    m_jobs.ForgetDestroyed();
    // Measured from the start time, so a spell in which the player goes undetected still counts
    // towards the timeout.
    if (m_jobs.IsJobInProgress() && Time::Now() - m_currentJobStartTime > attackJobTimeout)
        ReassignTimedOutJob();
    if (!m_jobs.IsJobInProgress())
        AssignNextAttackJob();
}

void AICombatAttackManagerSO::ReassignTimedOutJob() {
    EnemyCombatant* candidate = weights.BestOf(m_jobs.Combatants(), PlayerPosition());
    // Relies on the caller having checked that a job is in progress, as the holder is
    // dereferenced.
    EnemyCombatant& holder = *m_jobs.EnemyWithJob();
    // Only a strictly higher priority takes the job away; on a tie the holder keeps it. The start
    // time is then left alone, so the comparison is repeated every update.
    if (!candidate || candidate == &holder || CalculateAttackPriority(*candidate) <= CalculateAttackPriority(holder))
        return;
    Log::Info("Attack job timed out for {}, reassigning to better candidate {}", holder.Owner().Name(),
              candidate->Owner().Name());
    // Cancelled before the new assignment, so that two enemies do not hold a job together.
    holder.CancelAttackJob();
    Assign(*candidate);
}

void AICombatAttackManagerSO::AssignNextAttackJob() {
    if (EnemyCombatant* candidate = weights.BestOf(m_jobs.Combatants(), PlayerPosition()))
        Assign(*candidate);
}

void AICombatAttackManagerSO::Assign(EnemyCombatant& combatant) {
    m_currentJobStartTime = Time::Now();
    // Needs a player transform with a value, which OnBehaviourUpdate has tested.
    m_jobs.Assign(combatant, _playerTransform->Value());
}

void AICombatAttackManagerSO::RegisterCombatant(Handle<SceneObject> enemy) {
    if (!enemy)
        return;
    Log::Info("Registering combatant {}", enemy->Name());
    EnsureBehaviourInstance();
    m_jobs.Add(*this, enemy);
}

void AICombatAttackManagerSO::UnregisterCombatant(Handle<SceneObject> enemy) {
    const Handle<EnemyCombatant> combatant = m_jobs.Find(enemy);
    // The combatant is tested first because an unknown one would equal the absent holder when no
    // job is running. The check comes before Remove, while the holder can still be told.
    if (combatant && combatant == m_jobs.EnemyWithJob())
        Log::Info("Unregistering combatant {} who has an active attack job. Canceling job.", enemy->Name());
    m_jobs.Remove(*this, enemy);
}

} // namespace varnel
