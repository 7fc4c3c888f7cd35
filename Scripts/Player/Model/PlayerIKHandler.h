#pragma once

#include "Engine/Animation/FullBodyIK.h"

#include <functional>

namespace varnel {

class WebShooter;

/// Keeps the player's hands on what they reach for: it holds the hand effectors' targets, blends their weights over
/// time (one blend per effector; a new one replaces the running one and its completion), and carries the two web
/// launchers on the hand bones.
class PlayerIKHandler : public Component {
public:
    void SetLeftHandPosition(Vec3 position) { Effector(FullBodyEffector::LeftHand).position = position; }
    void SetRightHandPosition(Vec3 position) { Effector(FullBodyEffector::RightHand).position = position; }
    /// At once; a running blend of the effector goes on.
    void SetEffectorWeight(FullBodyEffector effector, float weight) { Effector(effector).positionWeight = weight; }
    /// Over `duration` seconds of game time, then `onComplete`. Without a solver the weight is not blended, and
    /// `onComplete` still runs at the end.
    void LerpEffectorWeight(FullBodyEffector effector, float targetWeight, float duration,
                            std::function<void()> onComplete = {});
    void StopEffectorLerp(FullBodyEffector effector);
    /// Puts each launcher on its hand bone, at the wrist. Runs at the first frame; again after a change of model.
    void SetWebShooters();

    [[nodiscard]] Handle<FullBodyIK> Solver() const { return _fullBodyIK; }

private:
    void Awake() override;
    void Start() override { SetWebShooters(); }
    void OnDestroy() override;
    [[nodiscard]] IKEffector& Effector(FullBodyEffector effector);
    Routine BlendWeight(FullBodyEffector effector, float targetWeight, float duration,
                        std::function<void()> onComplete);

    /// Looked up on the same object when not set.
    Handle<FullBodyIK> _fullBodyIK;
    Handle<WebShooter> _leftWebShooter;
    Handle<WebShooter> _rightWebShooter;
    std::array<RoutineHandle, kEnumerators<FullBodyEffector>.size()> m_weightLerpRoutines;
    /// Stands in for the solver's effectors while there is none.
    IKEffector m_detached;

    VARNEL_CLASS(PlayerIKHandler, Component, _fullBodyIK, _leftWebShooter, _rightWebShooter)
};

} // namespace varnel
