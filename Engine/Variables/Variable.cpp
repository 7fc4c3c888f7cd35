/*
 * Registers the five concrete variable types; the template they derive from is not registered.
 */
#include "Engine/Variables/Variable.h"

namespace varnel {

VARNEL_REGISTER(BoolVariable)
VARNEL_REGISTER(IntVariable)
VARNEL_REGISTER(FloatVariable)
VARNEL_REGISTER(StringVariable)
VARNEL_REGISTER(Vector3Variable)

} // namespace varnel
