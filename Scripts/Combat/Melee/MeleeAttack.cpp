/*
 * Reduces an execution to its attack type, which reaches the subclass's own typed blow.
 */
#include "Scripts/Combat/Melee/MeleeAttack.h"

#include "Scripts/Combat/Melee/AttackExecution.h"

namespace varnel {

VARNEL_REGISTER(MeleeAttack)

void MeleeAttack::Attack(AttackExecution& attackExecution) {
    Attack(attackExecution.AttackType);
}

} // namespace varnel
