#include "Scripts/Combat/Melee/AttackExecution.h"

namespace varnel {

VARNEL_REGISTER(AttackExecution)

} // namespace varnel
