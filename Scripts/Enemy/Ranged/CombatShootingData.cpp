/*
 * Turns an attack into a delayed burst. Play starts a routine on the enemy's handler; after the
 * delay the routine starts the burst, OnLateUpdate keeps it going, and the handler's event ends
 * it. Exit may come at any stage and stops what is under way. Both maps are keyed by the enemy's
 * object id.
 */
#include "Scripts/Enemy/Ranged/CombatShootingData.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Enemy/Ranged/EnemyAIFirearmHandler.h"

namespace varnel {

VARNEL_REGISTER(CombatShootingData)

void CombatShootingData::Initialize() {
    CombatAttackData::Initialize();
    m_enemyAIFirearmHandler.clear();
    m_startShootingRoutine.clear();
}

Handle<EnemyAIFirearmHandler> CombatShootingData::HandlerOf(const SceneObject& source) {
    Handle<EnemyAIFirearmHandler>& handler = m_enemyAIFirearmHandler[source.Id()];
    // A failed lookup leaves a null entry, which is looked up again next time, so a handler added
    // later is still found.
    if (!handler)
        handler = source.GetComponent<EnemyAIFirearmHandler>();
    return handler;
}

void CombatShootingData::Play(SceneObject& source, Handle<SceneObject> targetToAttack) {
    CombatAttackData::Play(source, targetToAttack);
    const Handle<EnemyAIFirearmHandler> handler = HandlerOf(source);
    if (!handler) {
        Log::Error("{} has no EnemyAIFirearmHandler to shoot {} with", source.Name(), Name());
        return;
    }
    // A replay within the delay replaces the pending start, so two plays do not start two bursts.
    m_startShootingRoutine[source.Id()].Stop();
    m_startShootingRoutine[source.Id()] = handler->StartRoutine(StartShooting(handler));
    handler->EnableLaserSight(true);
}

Routine CombatShootingData::StartShooting(Handle<EnemyAIFirearmHandler> handler) {
    co_await Seconds(_delayDuration);
    handler->StartFiring();
    handler->OnFiringStop.Unsubscribe(this);
    handler->OnFiringStop.Subscribe(this, &CombatShootingData::OnFiringStop);
    m_startShootingRoutine.erase(handler->Owner().Id());
}

void CombatShootingData::OnLateUpdate(SceneObject& source, Handle<SceneObject>) {
    if (const Handle<EnemyAIFirearmHandler> handler = HandlerOf(source))
        handler->Aim();
}

void CombatShootingData::OnFiringStop(EnemyAIFirearmHandler& handler) {
    handler.OnFiringStop.Unsubscribe(this);
    if (OnSkillFinished.HasSubscribers())
        OnSkillFinished.Raise(*this, handler.Owner());
}

void CombatShootingData::Exit(SceneObject& source, Handle<SceneObject> targetToAttack) {
    CombatAttackData::Exit(source, targetToAttack);
    const Handle<EnemyAIFirearmHandler> handler = HandlerOf(source);
    if (!handler)
        return;
    // StopFiring raises no event, so an attack cut short does not report itself as finished.
    handler->StopFiring();
    handler->OnFiringStop.Unsubscribe(this);
    handler->EnableLaserSight(false);
    // An entry still in the map means the delay is running; without the stop the burst would start
    // after the attack had ended.
    if (const auto pending = m_startShootingRoutine.find(source.Id()); pending != m_startShootingRoutine.end()) {
        pending->second.Stop();
        m_startShootingRoutine.erase(pending);
    }
}

} // namespace varnel
