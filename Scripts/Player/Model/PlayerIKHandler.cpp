/*
 * Blends the effectors' position weights over game time and seats the launchers on the hand bones.
 * Each blend is a routine kept in a slot indexed by its effector, which is how a new request finds
 * the one it replaces.
 */
#include "Scripts/Player/Model/PlayerIKHandler.h"

#include "Engine/Loop/Time.h"
#include "Engine/Loop/Waits.h"
#include "Scripts/Player/Web/WebShooter.h"

namespace varnel {

VARNEL_REGISTER(PlayerIKHandler)

void PlayerIKHandler::Awake() {
    if (!_fullBodyIK)
        _fullBodyIK = GetComponent<FullBodyIK>();
}

void PlayerIKHandler::OnDestroy() {
    for (RoutineHandle& routine : m_weightLerpRoutines)
        routine.Stop();
}

// Without a solver, writes for every effector land in the one spare and move nothing, so callers
// need no check of their own.
IKEffector& PlayerIKHandler::Effector(FullBodyEffector effector) {
    return _fullBodyIK ? _fullBodyIK->Effector(effector) : m_detached;
}

void PlayerIKHandler::LerpEffectorWeight(FullBodyEffector effector, float targetWeight, float duration,
                                         std::function<void()> onComplete) {
    // Two routines left running would write the same weight in turn. The enumerator is the slot's
    // index, so its values must run from 0 without gaps.
    StopEffectorLerp(effector);
    m_weightLerpRoutines[static_cast<std::size_t>(effector)] =
        StartRoutine(BlendWeight(effector, targetWeight, duration, std::move(onComplete)));
}

void PlayerIKHandler::StopEffectorLerp(FullBodyEffector effector) {
    m_weightLerpRoutines[static_cast<std::size_t>(effector)].Stop();
}

Routine PlayerIKHandler::BlendWeight(FullBodyEffector effector, float targetWeight, float duration,
                                     std::function<void()> onComplete) {
    const float startWeight = Effector(effector).positionWeight;
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        Effector(effector).positionWeight = Lerp(startWeight, targetWeight, Progress(elapsed, duration));
    }
    // Lands exactly on the target, and at once when the duration is zero or negative, as the loop
    // is then skipped.
    Effector(effector).positionWeight = targetWeight;
    if (onComplete)
        onComplete();
}

void PlayerIKHandler::SetWebShooters() {
    if (!_fullBodyIK)
        return;
    const auto attach = [&](Handle<WebShooter> shooter, FullBodyEffector hand) {
        const Handle<SceneObject> bone = _fullBodyIK->Bone(hand);
        // Leaves only the lambda: a missing launcher or bone on one hand does not keep the other
        // from being attached.
        if (!shooter || !bone)
            return;
        shooter->Owner().SetParent(bone, false);
        shooter->Owner().SetLocalTransform({});
    };
    attach(_leftWebShooter, FullBodyEffector::LeftHand);
    attach(_rightWebShooter, FullBodyEffector::RightHand);
}

} // namespace varnel
