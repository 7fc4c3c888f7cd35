/*
 * Registers the GameConfiguration class from one single translation unit.
 */
#include "Scripts/Core/Variables/GameConfiguration.h"

namespace varnel {

VARNEL_REGISTER(GameConfiguration)

} // namespace varnel
