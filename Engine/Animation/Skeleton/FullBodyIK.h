#pragma once

#include "Engine/Animation/Skeleton/HumanBone.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// In the order of kLimbs.
VARNEL_DEFINE_ENUM(FullBodyEffector, LeftHand, RightHand, LeftFoot, RightFoot)

struct IKEffector {
    /// Followed while it exists; otherwise `position`, in world space.
    Handle<SceneObject> target;
    Vec3 position = kZero;
    /// The share of the way from the animated position to the target, so a small one points at a far target.
    float positionWeight = 0;
};

/// Pulls hands and feet towards targets each time the Animator on the same object has posed them. It always works
/// on the animator's present bones, so a change of model needs no set-up.
class FullBodyIK : public Component {
public:
    [[nodiscard]] IKEffector& Effector(FullBodyEffector effector) {
        return _effectors[static_cast<std::size_t>(effector)];
    }
    /// The hand or foot; absent while there is no model.
    [[nodiscard]] Handle<SceneObject> Bone(FullBodyEffector effector) const;

protected:
    void Awake() override;

private:
    friend class Animator;

    void Solve();

    std::array<IKEffector, kLimbs.size()> _effectors;

    VARNEL_CLASS(FullBodyIK, Component)
};

} // namespace varnel
