/*
 * Switches an enemy's marker on or off, and leaves it alone when it is already in that state.
 */
#include "Scripts/Enemy/Stealth/EnemyInvestigation.h"

#include "Engine/UI/Indicators/TargetMarker.h"
#include "Scripts/Enemy/Character/Enemy.h"

namespace varnel {

VARNEL_REGISTER(EnemyInvestigation)

void EnemyInvestigation::ActivateTarget(bool value) const {
    if (_target && _target->IsEnabled() != value)
        _target->SetEnabled(value);
}

} // namespace varnel
