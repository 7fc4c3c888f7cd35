#pragma once

#include "Scripts/Player/Skills/SwingSkillData.h"
#include "Scripts/Player/Swing/Anchors/BuildingPointFinder.h"

namespace varnel {

/// The web dash: both launchers fire at roof-height points on the buildings beside and ahead of the player, let go
/// after `_stopShooterDelayDuration` seconds, and at `_startMoveForwardDuration` one push along the facing carries
/// the player on. Viable only with a building to fire at; the points found by IsViable are the ones fired at when
/// it found both sides, else Play searches again. A side without a point only warns: the other launcher still fires.
class WebDashSkillData : public SwingSkillData {
public:
    [[nodiscard]] bool IsViable(const SceneObject& source) override;
    void Play(SceneObject& source, Handle<SceneObject> targetToAttack) override;
    void OnUpdate(SceneObject& source, Handle<SceneObject> targetToAttack) override;
    void Exit(SceneObject& source, Handle<SceneObject> targetToAttack) override;

    /// Fires each launcher that has a point, at the point's x and z and the player's height.
    void Shoot(const SceneObject& transform);
    void ClearCache();

protected:
    [[nodiscard]] bool ChangeDampingOnPlay() const override { return false; }

private:
    /// The building search of IsViable, kept for Play; false with no point on either side.
    bool FindPoints(const SceneObject& source);
    void StopShooters();

    /// Metres ahead of the player that the building search is centred on.
    float _fwdDist = 0;
    /// Seconds.
    float _noFallDuration = 0.1f;
    float _stopShooterDelayDuration = 0.25f;
    float _startMoveForwardDuration = 0.25f;
    /// Seconds of the arms' reach; 0 or less is the launchers' own.
    float _lerpIKDuration = 0.01f;
    Handle<BuildingPointFinder> _buildingPointFinder;

    bool m_stoppedWebShooters = true;
    bool m_addedForce = false;
    std::optional<BuildingCandidate> m_cachedLeftPoint;
    std::optional<BuildingCandidate> m_cachedRightPoint;

    VARNEL_CLASS(WebDashSkillData, SwingSkillData, _fwdDist, _noFallDuration, _stopShooterDelayDuration,
                 _startMoveForwardDuration, _lerpIKDuration, _buildingPointFinder)
};

} // namespace varnel
