#pragma once

#include "Scripts/Core/Singletons/CustomAsset.h"

namespace varnel {

/// How far and how wide a patrolling enemy would look about. Kept as tuning; the stealth meters use their own.
class EnemyPatrolingConfigSO : public CustomAsset {
public:
    /// Metres.
    float DetectionRadius = 0;
    /// Degrees.
    float DetectionAngle = 0;

    VARNEL_CLASS(EnemyPatrolingConfigSO, CustomAsset, DetectionRadius, DetectionAngle)
};

} // namespace varnel
