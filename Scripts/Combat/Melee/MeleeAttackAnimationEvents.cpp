#include "Scripts/Combat/Melee/MeleeAttackAnimationEvents.h"

#include "Engine/Core/Log.h"

#include <utility>

namespace varnel {

VARNEL_REGISTER(MeleeAttackAnimationEvents)

void MeleeAttackAnimationEvents::InvokeCallback(AttackType attackType) {
    if (!CombatEventCallback.HasSubscribers())
        return;
    // Events can nest: if a listener of event 1 raises another, that one is 2, and 1 is restored
    // afterwards. The outermost restores 0. The counter itself never steps back.
    const std::uint64_t outer = std::exchange(m_eventInProgress, ++m_eventsRaised);
    CombatEventCallback.Raise(attackType);
    m_eventInProgress = outer;
}

void MeleeAttackAnimationEvents::AttackMovement() {
    Log::Info("Attack Movement");
    InvokeCallback(AttackType::None);
}

} // namespace varnel
