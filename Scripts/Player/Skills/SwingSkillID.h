#pragma once

#include "Engine/Core/Enums.h"

namespace varnel {

/// The skills that stars buy. Saved data is keyed by these names, so they must never change.
/// `Null` is no skill; it is saved as "NULL", which C++ keeps for itself.
enum class SwingSkillID { Null = -1, WebDash, Glide, ElectricDash, Flames, BlazeOn };
VARNEL_ENUM(SwingSkillID, Null, WebDash, Glide, ElectricDash, Flames, BlazeOn)

} // namespace varnel
