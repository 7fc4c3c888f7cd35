#pragma once

#include "Engine/Core/Enums.h"

namespace varnel {

/// The four phases of the city's day. Missions name the one they play in; the clock sorts its hour into one.
VARNEL_DEFINE_ENUM(TimeOfDay, Day, Night, Sunrise, Sunset)

} // namespace varnel
