/*
 * Registers this PlayerCombatAnimationManager type with the engine and does nothing else.
 */
#include "Scripts/Combat/Melee/PlayerCombatAnimationManager.h"

namespace varnel {

VARNEL_REGISTER(PlayerCombatAnimationManager)

} // namespace varnel
