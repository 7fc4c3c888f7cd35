/*
 * Bends arms and legs so that hands and feet move towards their targets. Awake registers the
 * component with the Animator on the same object, and Solve then pulls each limb whose effector
 * has a weight, starting from the bones as they are posed at that moment.
 */
#include "Engine/Animation/Skeleton/FullBodyIK.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton/PoseSolver.h"
#include "Engine/Core/Log.h"

namespace varnel {

VARNEL_REGISTER(FullBodyIK)

namespace {

void Pull(Animator& animator, const Limb& limb, const IKEffector& effector) {
    SceneObject& upper = *animator.GetBone(limb.upper);
    SceneObject& lower = *animator.GetBone(limb.lower);
    const Vec3 end = animator.GetBone(limb.end)->Position();
    const Vec3 target = effector.target ? effector.target->Position() : effector.position;

    // Measures the segment lengths on the present bones, so they fit whichever model is in use.
    LimbChain chain{upper.Rotation(), lower.LocalRotation(), Distance(upper.Position(), lower.Position()),
                    Distance(lower.Position(), end)};
    // With a weight of 0.25 and a target 2 m from the animated hand, the goal lies 0.5 m along the
    // way.
    chain.Reach(Lerp(end, target, effector.positionWeight) - upper.Position(), limb);
    upper.SetRotation(chain.upper);
    // Set locally, so it holds relative to the upper bone just turned.
    lower.SetLocalRotation(chain.lower);
}

} // namespace

Handle<SceneObject> FullBodyIK::Bone(FullBodyEffector effector) const {
    const Handle<Animator> animator = GetComponent<Animator>();
    return animator ? animator->GetBone(kLimbs[static_cast<std::size_t>(effector)].end) : nullptr;
}

void FullBodyIK::Awake() {
    if (const Handle<Animator> animator = GetComponent<Animator>())
        animator->_solver = this;
    else
        Log::Error("FullBodyIK: {} has no Animator", Name());
}

void FullBodyIK::Solve() {
    for (std::size_t i = 0; i < kLimbs.size(); ++i)
        if (_effectors[i].positionWeight > 0)
            Pull(*GetComponent<Animator>(), kLimbs[i], _effectors[i]);
}

} // namespace varnel
