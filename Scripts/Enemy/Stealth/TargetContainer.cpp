/*
 * Registers the component, with the marker's full type included for its handle.
 */
#include "Scripts/Enemy/Stealth/TargetContainer.h"

#include "Engine/UI/Indicators/TargetMarker.h"

namespace varnel {

VARNEL_REGISTER(TargetContainer)

} // namespace varnel
