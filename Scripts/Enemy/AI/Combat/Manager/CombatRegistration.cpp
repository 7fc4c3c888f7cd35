/*
 * Ties an enemy's registry entry to this component's lifetime: Start launches a routine that polls
 * until the registry can be reached, and OnDestroy removes the entry.
 */
#include "Scripts/Enemy/AI/Combat/Manager/CombatRegistration.h"

#include "Scripts/Enemy/AI/Combat/Manager/EnemyCombatManager.h"

namespace varnel {

VARNEL_REGISTER(CombatRegistration)

namespace {

EnemyCombatManager* Registry() {
    const auto host = EnemyCombatManager::Instance();
    return host && host->Manager ? static_cast<EnemyCombatManager*>(host->Manager.Get()) : nullptr;
}

} // namespace

void CombatRegistration::Start() {
    StartRoutine(Register());
}

Routine CombatRegistration::Register() {
    while (!Registry()) {
        Log::Info("Waiting for EnemyCombatManager.Instance");
        co_await NextFrame();
    }
    // The braces follow EnemyAttackData's field order, ideal, max, min, which differs from the
    // order these fields are declared in.
    Registry()->RegisterEnemy(Handle<SceneObject>::FromId(Owner().Id()), {idealRange, maxRange, minRange});
}

void CombatRegistration::OnDestroy() {
    if (EnemyCombatManager* registry = Registry())
        registry->UnregisterEnemy(Handle<SceneObject>::FromId(Owner().Id()));
}

} // namespace varnel
