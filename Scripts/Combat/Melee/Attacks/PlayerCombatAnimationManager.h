#pragma once

#include "Scripts/Core/Singletons/CustomAsset.h"

namespace varnel {

/// A place for the player's combat animations to be gathered; it holds nothing yet and does nothing.
class PlayerCombatAnimationManager : public CustomAsset {
    VARNEL_CLASS(PlayerCombatAnimationManager, CustomAsset)
};

} // namespace varnel
