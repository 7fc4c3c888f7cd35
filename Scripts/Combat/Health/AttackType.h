#pragma once

#include "Engine/Core/Enums.h"

namespace varnel {

/// The kind of an attack or a hit. The names also name the hit reactions ("HitBy " and the name) and the handlers of
/// the melee animation events, so they are fixed.
VARNEL_DEFINE_ENUM(AttackType, None, AttackFromUpperRight, AttackFromUpperLeft, AttackFromTheLeft, AttackFromTheRight,
                   BigAttack, DashAttack, AttackFromFront, SpinningSlash, Assassinate, GrapplingGun, GrapplingGunPull,
                   AttackFromLegRight, AttackFromTheBack, AttackToAerial, AerialAttackFront, AerialAttackLeft,
                   AerialAttackRight, AerialAttackKnockdown, Shot, AttackHead)

} // namespace varnel
