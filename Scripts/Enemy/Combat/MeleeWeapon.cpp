/*
 * Registers the class, which takes its behaviour from `Weapon`.
 */
#include "Scripts/Enemy/Combat/MeleeWeapon.h"

namespace varnel {

VARNEL_REGISTER(MeleeWeapon)

} // namespace varnel
