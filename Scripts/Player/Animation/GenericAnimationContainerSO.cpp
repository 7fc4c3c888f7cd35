/*
 * Registers the shared animation asset; its maps are read directly.
 */
#include "Scripts/Player/Animation/GenericAnimationContainerSO.h"

namespace varnel {

VARNEL_REGISTER(GenericAnimationContainerSO)

} // namespace varnel
