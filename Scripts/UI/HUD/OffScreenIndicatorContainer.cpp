/*
 * Registers the indicator container class, which has no behaviour of its own.
 */
#include "Scripts/UI/HUD/OffScreenIndicatorContainer.h"

namespace varnel {

VARNEL_REGISTER(OffScreenIndicatorContainer)

} // namespace varnel
