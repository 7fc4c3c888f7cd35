/*
 * Carries an attack's approach out one step at a time: OnFixedUpdate hands its arguments straight
 * to MoveTowardsTarget, which takes the speed from the phase's configuration and no state from the
 * attack itself.
 */
#include "Scripts/Combat/Melee/Attacks/CombatAttackData.h"

#include "Engine/Loop/Time.h"

namespace varnel {

VARNEL_REGISTER(CombatAttackData)
VARNEL_REGISTER(CombatTransitionalAttackData)

void CombatAttackData::OnFixedUpdate(SceneObject& source, Vec3 targetToAttack,
                                     const AttackConfiguration* configuration) {
    MoveTowardsTarget(source, targetToAttack, configuration);
}

void CombatAttackData::MoveTowardsTarget(SceneObject& transform, Vec3 targetToAttack,
                                         const AttackConfiguration* configuration) {
    if (!configuration) {
        Log::Error("Attack configuration is null");
        return;
    }
    // Scaling by the step's time keeps the pace independent of step length: at speed 1, a 0.02 s
    // step covers 0.02 m.
    const float step = Time::Delta() * configuration->HostMoveTowardsSpeed;
    transform.SetPosition(MoveTowards(transform.Position(), targetToAttack, step));
}

} // namespace varnel
