#pragma once

#include "Engine/Core/Enums.h"

namespace varnel {

VARNEL_DEFINE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack)

/// Takes 0 to 0 and 1 to 1. The back eases overshoot on the way.
[[nodiscard]] float ApplyEase(Ease ease, float t);

} // namespace varnel
