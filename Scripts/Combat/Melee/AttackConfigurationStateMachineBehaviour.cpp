/*
 * Registers the behaviour, whose accessors are defined in its class.
 */
#include "Scripts/Combat/Melee/AttackConfigurationStateMachineBehaviour.h"

namespace varnel {

VARNEL_REGISTER(AttackConfigurationStateMachineBehaviour)

} // namespace varnel
