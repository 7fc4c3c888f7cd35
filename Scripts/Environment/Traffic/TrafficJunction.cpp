/*
 * Registers the junction component, whose accessors are defined inline in its class.
 */
#include "Scripts/Environment/Traffic/TrafficJunction.h"

namespace varnel {

VARNEL_REGISTER(TrafficJunction)

} // namespace varnel
