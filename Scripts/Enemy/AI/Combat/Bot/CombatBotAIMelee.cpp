/*
 * Registers a marker component that adds no behaviour of its own.
 */
#include "Scripts/Enemy/AI/Combat/Bot/CombatBotAIMelee.h"

namespace varnel {

VARNEL_REGISTER(CombatBotAIMelee)

} // namespace varnel
