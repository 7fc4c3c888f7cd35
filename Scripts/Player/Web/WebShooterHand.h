#pragma once

#include "Engine/Core/Enums.h"

namespace varnel {

/// The wrist whose launcher fires. Operations that take a hand treat any value but Right as the left hand.
VARNEL_DEFINE_ENUM(WebShooterHand, Right, Left)

} // namespace varnel
