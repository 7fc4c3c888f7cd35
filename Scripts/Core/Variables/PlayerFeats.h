#pragma once

#include "Engine/Core/Enums.h"

namespace varnel {

/// The four tricks in the air.
VARNEL_DEFINE_ENUM(AerialFreestyleName, Clockwise, CounterClockwise, Forward, Backward)

/// What a mission can award experience for.
VARNEL_DEFINE_ENUM(ExpGainAction, CompleteMission, FreeStyle, StealthKill, StealthKill_FromGrapplePoint, AerialSkill,
                   EnemyTaunt)

} // namespace varnel
