#include "Scripts/Enemy/Managers/AICombatAttackManagerSO.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Enemy/AI/Combat/Melee/EnemyCombatant.h"

#include <limits>

namespace varnel {

VARNEL_REGISTER(AICombatAttackManagerSO)
VARNEL_REGISTER(AICombatAttackManagerMB)

float AttackPriorityWeights::PriorityOf(const EnemyCombatant& combatant, Vec3 player) const {
    const float waited = std::clamp(Time::Now() - combatant.LastAttackTime(), 0.0f, maxWaitTime);
    const float wait = maxWaitTime > 0 ? waited / maxWaitTime : 1;
    const float span = maxAttackRange - idealAttackRange;
    const float offIdeal = std::abs(Distance(combatant.Owner().Position(), player) - idealAttackRange);
    const float near = span > 0 ? std::clamp(1 - offIdeal / span, 0.0f, 1.0f) : (offIdeal == 0 ? 1.0f : 0.0f);
    const float type = combatant.IsHighPriorityType() ? 1 : 0;
    return wait * waitTimeWeight + near * distanceWeight + type * botTypeWeight;
}

EnemyCombatant* AttackPriorityWeights::BestOf(std::span<const Handle<EnemyCombatant>> combatants, Vec3 player) const {
    EnemyCombatant* best = nullptr;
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

void AICombatAttackManagerSO::Initialize() {
    AssetBehaviourSingleton::Initialize();
    m_availableCombatants.clear();
    m_isJobInProgress = false;
    m_enemyWithJob = nullptr;
    if (!_enabled || !_enemyList)
        return;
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
    for (const Handle<EnemyCombatant>& combatant : m_availableCombatants)
        if (combatant)
            combatant->OnAttackComplete.Unsubscribe(this);
    m_availableCombatants.clear();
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
    std::erase_if(m_availableCombatants, [](const Handle<EnemyCombatant>& combatant) { return !combatant; });
    if (m_isJobInProgress && !m_enemyWithJob)
        m_isJobInProgress = false;
    if (m_isJobInProgress && Time::Now() - m_currentJobStartTime > attackJobTimeout)
        ReassignTimedOutJob();
    if (!m_isJobInProgress)
        AssignNextAttackJob();
}

void AICombatAttackManagerSO::ReassignTimedOutJob() {
    EnemyCombatant* candidate = weights.BestOf(m_availableCombatants, PlayerPosition());
    EnemyCombatant& holder = *m_enemyWithJob;
    if (!candidate || candidate == &holder || CalculateAttackPriority(*candidate) <= CalculateAttackPriority(holder))
        return;
    Log::Info("Attack job timed out for {}, reassigning to better candidate {}", holder.Owner().Name(),
              candidate->Owner().Name());
    holder.CancelAttackJob();
    Assign(*candidate);
}

void AICombatAttackManagerSO::AssignNextAttackJob() {
    if (EnemyCombatant* candidate = weights.BestOf(m_availableCombatants, PlayerPosition()))
        Assign(*candidate);
}

// The job is marked before it is handed out: a job with nothing to play ends inside the call, and its end must find
// the mark to clear.
void AICombatAttackManagerSO::Assign(EnemyCombatant& combatant) {
    m_isJobInProgress = true;
    m_currentJobStartTime = Time::Now();
    m_enemyWithJob = Handle<EnemyCombatant>::FromId(combatant.Id());
    combatant.AssignAttackJob(_playerTransform->Value());
}

void AICombatAttackManagerSO::RegisterCombatant(Handle<SceneObject> enemy) {
    if (!enemy)
        return;
    Log::Info("Registering combatant {}", enemy->Name());
    EnsureBehaviourInstance();
    const Handle<EnemyCombatant> combatant = enemy->GetComponent<EnemyCombatant>();
    if (!combatant || std::ranges::find(m_availableCombatants, combatant) != m_availableCombatants.end())
        return;
    m_availableCombatants.push_back(combatant);
    combatant->OnAttackComplete.Subscribe(this, &AICombatAttackManagerSO::HandleAttackComplete);
}

void AICombatAttackManagerSO::UnregisterCombatant(Handle<SceneObject> enemy) {
    const Handle<EnemyCombatant> combatant = enemy ? enemy->GetComponent<EnemyCombatant>() : nullptr;
    const auto found = std::ranges::find(m_availableCombatants, combatant);
    if (!combatant || found == m_availableCombatants.end())
        return;
    m_availableCombatants.erase(found);
    combatant->OnAttackComplete.Unsubscribe(this);
    if (m_enemyWithJob != combatant)
        return;
    Log::Info("Unregistering combatant {} who has an active attack job. Canceling job.", enemy->Name());
    combatant->CancelAttackJob();
    m_isJobInProgress = false;
    m_enemyWithJob = nullptr;
}

// Any combatant's end frees the coordinator: only one job runs at a time.
void AICombatAttackManagerSO::HandleAttackComplete(EnemyCombatant&) {
    m_enemyWithJob = nullptr;
    m_isJobInProgress = false;
}

} // namespace varnel
