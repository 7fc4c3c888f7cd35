#pragma once

#include "Engine/Physics/Collider.h"
#include "Scripts/Core/Singletons/ManagerSO.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Enemy/Stealth/PlayerInvestigationConfigurationSO.h"

#include <array>

namespace varnel {

class EnemyInvestigation;

/// The stealth meters of every enemy. While the player is not detected, each enemy that sees the player (within
/// `_radius`, `_angle` degrees of its facing, from 2.5 m below to 5 m above it, and with no obstacle between) fills
/// its meter at the rate of the player's distance band; the first meter to run full sets the shared player-detected
/// flag and names that enemy as the one that found the player. An enemy that lost sight holds its meter, then drains
/// it a unit a second, and is forgotten some way below empty. Once the player is detected the meters stand still
/// and the markers go after `_targetDeactivationDelay`. Each step runs on the frame's game time, so a pause stops it.
/// Destroyed enemies are dropped at the next step. Whenever the flag turns on, the alarm call sounds.
class PlayerDetectionManager : public ManagerSO<PlayerDetectionManager> {
public:
    /// One step of the meters.
    void Update() override;

    [[nodiscard]] bool PlayerInFOV(const SceneObject& enemy) const;
    [[nodiscard]] bool IsInLineOfSight(const SceneObject& enemy) const;
    /// Meter units a second for a watcher there.
    [[nodiscard]] float GetFillAmount(const SceneObject& enemy) const;
    /// 0 for an enemy not tracked.
    [[nodiscard]] float GetNormalizedFillAmount(const EnemyInvestigation& enemy) const;
    [[nodiscard]] std::size_t TrackedCount() const { return m_tracked.size(); }

protected:
    void Initialize() override;
    void GenerateInstance() override;

private:
    /// What is known of one enemy that has seen the player.
    struct Tracked {
        Handle<EnemyInvestigation> enemy;
        /// Meter units.
        float length = 0;
        bool isInFOV = true;
        /// Seconds left before draining, once sight is lost.
        std::optional<float> decreaseDelay;
    };

    [[nodiscard]] Handle<SceneObject> Player() const;
    [[nodiscard]] Tracked* Find(const EnemyInvestigation& enemy);
    void CountDownToHidingMarkers();
    void Watch(EnemyInvestigation& enemy);
    /// False once the enemy is forgotten.
    [[nodiscard]] bool Forget(Tracked& tracked) const;
    void OnPlayerDetectedChanged(bool detected);

    Handle<PlayerInvestigationConfigurationSO> _config;
    /// Metres.
    float _radius = 20;
    /// Degrees either side of an enemy's facing.
    float _angle = 55;
    Handle<TransformVariable> _player;
    Handle<LayerMaskVariable> _enemyLayerMask;
    LayerMask _obstacleLayerMask;
    Handle<BoolVariable> _playerDetected;
    /// Seconds.
    float _targetDeactivationDelay = 1;

    std::array<Handle<Collider>, 5> mCollidedEnemies{};
    std::vector<Tracked> m_tracked;
    float m_targetDeactivationTimer = 0;
    bool m_waitingForDeactivation = false;

    VARNEL_CLASS(PlayerDetectionManager, ManagerAsset, _config, _radius, _angle, _player, _enemyLayerMask,
                 _obstacleLayerMask, _playerDetected, _targetDeactivationDelay)
};

/// The companion that steps the meters every frame while the manager is `Enabled`.
class PlayerDetectionManagerBehaviour : public ManagerBehaviourInstance<PlayerDetectionManager> {
    VARNEL_CLASS(PlayerDetectionManagerBehaviour, Component)
};

} // namespace varnel
