#include "Scripts/Combat/Melee/MeleeAttack.h"

namespace varnel {

VARNEL_REGISTER(MeleeAttack)

} // namespace varnel
