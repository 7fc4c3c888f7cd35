/*
 * Registers the marker type; its data is declared in the header.
 */
#include "Engine/UI/Indicators/TargetMarker.h"

namespace varnel {

VARNEL_REGISTER(TargetMarker)

} // namespace varnel
