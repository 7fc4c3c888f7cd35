/*
 * Registers the AllSOManager class from one single translation unit.
 */
#include "Scripts/Core/Variables/AllSOManager.h"

namespace varnel {

VARNEL_REGISTER(AllSOManager)

} // namespace varnel
