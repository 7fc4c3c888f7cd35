#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

/// Marks a combat bot that fights hand to hand.
class CombatBotAIMelee : public Component {
    VARNEL_CLASS(CombatBotAIMelee, Component)
};

} // namespace varnel
