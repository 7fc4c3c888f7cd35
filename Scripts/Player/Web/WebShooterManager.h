#pragma once

#include "Engine/Animation/Skeleton/FullBodyIK.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Player/Web/WebShooter.h"
#include "Scripts/Player/Web/WebShooterHand.h"

#include <functional>

namespace varnel {

class PlayerIKHandler;

/// The one way the swing, dash and grapple code fires and releases the web launchers: the firing hand rises
/// towards the point, the firing sound plays at once, and the line attaches when the hand is up. Any hand value but
/// Right means the left hand. Without the player, its IK handler or the launcher, an error is logged and nothing
/// fires.
class WebShooterManager : public SingletonAsset<WebShooterManager> {
public:
    /// At `attachPoint`, or at the value `_attachPoint` holds now; the hand rises over `duration`, or else
    /// `_lerpingDuration`, seconds. Firing the same hand again before the line attached replaces the pending shot.
    void StartShooter(WebShooterHand hand, const std::optional<Vec3>& attachPoint = {},
                      std::function<void()> onComplete = {}, std::optional<float> duration = {});
    /// Lowers the hand and lets go of the line, which is gone at its next drawing.
    void StopShooter(WebShooterHand hand, std::optional<float> duration = {});
    void StopIK(WebShooterHand hand, std::optional<float> duration = {});

    [[nodiscard]] Handle<WebShooter> GetWebShooter(WebShooterHand hand) const;
    [[nodiscard]] static FullBodyEffector GetBiped(WebShooterHand hand) {
        return hand == WebShooterHand::Right ? FullBodyEffector::RightHand : FullBodyEffector::LeftHand;
    }
    [[nodiscard]] bool IsAnyWebShooterGrappling() const;

private:
    [[nodiscard]] Handle<PlayerIKHandler> IKHandler();

    /// The hand effector's weight while it reaches for the point.
    float _targetWeight = 0.08f;
    float _lerpingDuration = 1;
    Handle<TransformVariable> _player;
    Handle<Vector3Variable> _attachPoint;
    Handle<WebShooterVariable> _leftShooter;
    Handle<WebShooterVariable> _rightShooter;
    Handle<PlayerIKHandler> m_ikHandler;

    VARNEL_CLASS(WebShooterManager, CustomAsset, _targetWeight, _lerpingDuration, _player, _attachPoint, _leftShooter,
                 _rightShooter)
};

} // namespace varnel
