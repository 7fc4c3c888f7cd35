#pragma once

#include "Scripts/Core/Singletons/CustomAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// The tuning of the stealth meters.
class PlayerInvestigationConfigurationSO : public CustomAsset {
public:
    /// How fast a watcher's meter fills while the player is within `Range` metres of it.
    struct DetectionInfoData {
        float Range = 0;
        /// Meter units a second.
        float Fill = 1;

        VARNEL_RECORD(DetectionInfoData, Range, Fill)
    };

    /// Seconds a meter that lost sight holds before it drains; also how far below empty it drains before the
    /// enemy is forgotten.
    float DeactivationDelayDuration = 2;
    /// Meter units at which a meter is full.
    float InvestigationDuration = 10;

    [[nodiscard]] Handle<SceneObject> EnemyThatFoundPlayer() const;
    void SetEnemyThatFoundPlayer(Handle<SceneObject> enemy) const;
    /// Bands in increasing range; the first that reaches the watcher counts.
    [[nodiscard]] std::span<const DetectionInfoData> DetectionInfo() const { return _detectionInfo; }

private:
    Handle<TransformVariable> _enemyThatFoundPlayer;
    std::vector<DetectionInfoData> _detectionInfo;

    VARNEL_CLASS(PlayerInvestigationConfigurationSO, CustomAsset, DeactivationDelayDuration, InvestigationDuration,
                 _enemyThatFoundPlayer, _detectionInfo)
};

} // namespace varnel
