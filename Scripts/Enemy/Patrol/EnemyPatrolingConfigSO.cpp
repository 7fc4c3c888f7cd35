/*
 * Registers the patrol tuning asset's class; it adds no behaviour.
 */
#include "Scripts/Enemy/Patrol/EnemyPatrolingConfigSO.h"

namespace varnel {

VARNEL_REGISTER(EnemyPatrolingConfigSO)

} // namespace varnel
