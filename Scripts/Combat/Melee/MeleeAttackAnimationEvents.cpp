#include "Scripts/Combat/Melee/MeleeAttackAnimationEvents.h"

#include "Engine/Core/Log.h"

namespace varnel {

VARNEL_REGISTER(MeleeAttackAnimationEvents)

void MeleeAttackAnimationEvents::InvokeCallback(AttackType attackType) {
    if (CombatEventCallback.HasSubscribers())
        CombatEventCallback.Raise(attackType);
}

void MeleeAttackAnimationEvents::AttackMovement() {
    Log::Info("Attack Movement");
    InvokeCallback(AttackType::None);
}

} // namespace varnel
