/*
 * Registers the PlayerCombatAnimationManager asset type and defines no behaviour of its own.
 */
#include "Scripts/Combat/Melee/Attacks/PlayerCombatAnimationManager.h"

namespace varnel {

VARNEL_REGISTER(PlayerCombatAnimationManager)

} // namespace varnel
