#pragma once

#include "Engine/Animation/Skeleton/FullBodyIK.h"
#include "Engine/Core/OrderedMap.h"

#include <functional>

namespace varnel {

/// Owns the targets of the player's hand and foot effectors, carries the two web launchers on the hands, and blends
/// effector weights over time, so that a hand can reach for the point where a web line attaches.
///
/// Set up whenever the CharacterModelSetter on the same object sets a model. Only position weights change.
class PlayerIKHandler : public Component {
public:
    /// SetupReferences, SetupEffectors, SetWebShooters.
    void Setup();
    /// Finds the solver on this object when none is assigned.
    void SetupReferences();
    /// New targets at the hands and feet of the present model, outside the player's hierarchy.
    void SetupEffectors();
    /// Puts each launcher on its hand, at the wrist.
    void SetWebShooters();
    /// Setup spread over two frames: references and launchers now, the effector targets a frame later, once the new
    /// model has been posed.
    void SetupDelayed();

    [[nodiscard]] Handle<SceneObject> GetLeftHandTarget() const { return m_leftHandTarget; }
    [[nodiscard]] Handle<SceneObject> GetRightHandTarget() const { return m_rightHandTarget; }
    [[nodiscard]] Handle<SceneObject> GetLeftFootTarget() const { return m_leftFootTarget; }
    [[nodiscard]] Handle<SceneObject> GetRightFootTarget() const { return m_rightFootTarget; }

    /// World space; nothing happens before the targets exist.
    void SetTargetPosition(FullBodyEffector effector, Vec3 position);
    void SetTargetRotation(FullBodyEffector effector, Quat rotation);
    void SetLeftHandPosition(Vec3 position) { SetTargetPosition(FullBodyEffector::LeftHand, position); }
    void SetRightHandPosition(Vec3 position) { SetTargetPosition(FullBodyEffector::RightHand, position); }
    void SetLeftFootPosition(Vec3 position) { SetTargetPosition(FullBodyEffector::LeftFoot, position); }
    void SetRightFootPosition(Vec3 position) { SetTargetPosition(FullBodyEffector::RightFoot, position); }
    void SetLeftHandRotation(Quat rotation) { SetTargetRotation(FullBodyEffector::LeftHand, rotation); }
    void SetRightHandRotation(Quat rotation) { SetTargetRotation(FullBodyEffector::RightHand, rotation); }
    void SetLeftFootRotation(Quat rotation) { SetTargetRotation(FullBodyEffector::LeftFoot, rotation); }
    void SetRightFootRotation(Quat rotation) { SetTargetRotation(FullBodyEffector::RightFoot, rotation); }

    /// At once; a running blend of the effector goes on.
    void SetEffectorWeight(FullBodyEffector effector, float weight);
    /// Eases from the present weight to `targetWeight` over `duration` game seconds, replacing a running blend of the
    /// same effector; the first step is taken at once. A duration of 0 or less sets the weight and completes at once.
    void LerpEffectorWeight(FullBodyEffector effector, float targetWeight, float duration,
                            std::function<void()> onComplete = {});
    void StopEffectorLerp(FullBodyEffector effector);
    void StopAllEffectorLerps();

    [[nodiscard]] bool IsLerping(FullBodyEffector effector) const;

private:
    void Awake() override;
    void OnDestroy() override;
    Routine SetupOverTwoFrames();
    Routine LerpWeight(FullBodyEffector effector, float targetWeight, float duration, std::function<void()> onComplete);
    [[nodiscard]] Handle<SceneObject>& TargetOf(FullBodyEffector effector);

    Handle<FullBodyIK> _fullBodyIK;
    Handle<SceneObject> _leftWebShooter;
    Handle<SceneObject> _rightWebShooter;

    Handle<SceneObject> m_leftHandTarget;
    Handle<SceneObject> m_rightHandTarget;
    Handle<SceneObject> m_leftFootTarget;
    Handle<SceneObject> m_rightFootTarget;
    OrderedMap<FullBodyEffector, RoutineHandle> m_weightLerpRoutines;

    VARNEL_CLASS(PlayerIKHandler, Component, _fullBodyIK, _leftWebShooter, _rightWebShooter, SetupDelayed)
};

} // namespace varnel
