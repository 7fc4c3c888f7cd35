/*
 * Registers the two asset classes that the header defines inline.
 */
#include "Engine/Assets/Asset.h"

namespace varnel {

VARNEL_REGISTER(Asset)
VARNEL_REGISTER(Palette)

} // namespace varnel
