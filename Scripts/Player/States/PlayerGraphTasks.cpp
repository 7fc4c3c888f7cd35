/*
 * Registers the graph's two marker tasks, which end as soon as they execute.
 */
#include "Scripts/Player/States/PlayerGraphTasks.h"

namespace varnel {

VARNEL_REGISTER(OnEnterSwingingFSM)
VARNEL_REGISTER(OnExitGrappleFSM)

} // namespace varnel
