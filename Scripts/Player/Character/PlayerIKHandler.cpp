/*
 * Creates one target object per hand and foot, ties it to the solver's effector, and runs a
 * routine per effector to blend its weight. Setup runs on each OnModelSet event, or by hand
 * through SetupDelayed; the solver must be found before the targets are made. Position and
 * rotation calls move the targets, while weight calls write to the solver. The routine map is the
 * record of which effectors are blending, so whatever ends a blend must also take its entry out.
 */
#include "Scripts/Player/Character/PlayerIKHandler.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Enemy/Character/CharacterModelSetter.h"

namespace varnel {

VARNEL_REGISTER(PlayerIKHandler)

namespace {

constexpr std::array<std::string_view, 4> kTargetNames{"LeftHandTarget", "RightHandTarget", "LeftFootTarget",
                                                       "RightFootTarget"};

} // namespace

void PlayerIKHandler::Awake() {
    if (const Handle<CharacterModelSetter> setter = GetComponent<CharacterModelSetter>())
        setter->OnModelSet.Subscribe(this, [this] { Setup(); });
}

void PlayerIKHandler::OnDestroy() {
    // The blends write into the solver's effectors, so they are ended together with this
    // component.
    StopAllEffectorLerps();
}

void PlayerIKHandler::Setup() {
    SetupReferences();
    SetupEffectors();
    SetWebShooters();
}

void PlayerIKHandler::SetupDelayed() {
    StartRoutine(SetupOverTwoFrames());
}

Routine PlayerIKHandler::SetupOverTwoFrames() {
    SetupReferences();
    SetWebShooters();
    // The bones are read after this wait, so the targets start from the pose of the following
    // frame.
    co_await NextFrame();
    SetupEffectors();
}

void PlayerIKHandler::SetupReferences() {
    // The solver follows the animator's present bones by itself; only a missing reference needs finding.
    if (!_fullBodyIK)
        _fullBodyIK = GetComponent<FullBodyIK>();
}

void PlayerIKHandler::SetupEffectors() {
    if (!_fullBodyIK)
        return;
    for (const auto& [effector, name] : kEnumerators<FullBodyEffector>) {
        const Handle<SceneObject> bone = _fullBodyIK->Bone(effector);
        // Each call makes new targets, so a handle fetched through a getter before a model change
        // must be fetched again. Without a bone the target stays where it was created.
        SceneObject& target = Scenes().Create(std::string(kTargetNames[static_cast<std::size_t>(effector)]));
        if (bone)
            target.SetPositionAndRotation(bone->Position(), bone->Rotation());
        // The handle and the solver must name the same object; otherwise SetTargetPosition would
        // move a target the solver does not follow.
        TargetOf(effector) = &target;
        _fullBodyIK->Effector(effector).target = &target;
    }
}

void PlayerIKHandler::SetWebShooters() {
    const Handle<Animator> animator = GetComponent<Animator>();
    if (!animator)
        return;
    const auto mount = [&](const Handle<SceneObject>& launcher, HumanBone hand) {
        const Handle<SceneObject> bone = animator->GetBone(hand);
        if (!launcher || !bone)
            return;
        // The local pose is zeroed after parenting, since it counts from the new parent. A missing
        // launcher or bone skips that hand alone.
        launcher->SetParent(bone, false);
        launcher->SetLocalPosition(kZero);
        launcher->SetLocalRotation(kIdentity);
    };
    mount(_leftWebShooter, HumanBone::LeftHand);
    mount(_rightWebShooter, HumanBone::RightHand);
}

Handle<SceneObject>& PlayerIKHandler::TargetOf(FullBodyEffector effector) {
    switch (effector) {
    case FullBodyEffector::LeftHand: return m_leftHandTarget;
    case FullBodyEffector::RightHand: return m_rightHandTarget;
    case FullBodyEffector::LeftFoot: return m_leftFootTarget;
    case FullBodyEffector::RightFoot: return m_rightFootTarget;
    }
    // Reached for a value outside the four cases, which falls back to the right foot.
    return m_rightFootTarget;
}

void PlayerIKHandler::SetTargetPosition(FullBodyEffector effector, Vec3 position) {
    if (const Handle<SceneObject>& target = TargetOf(effector))
        target->SetPosition(position);
}

void PlayerIKHandler::SetTargetRotation(FullBodyEffector effector, Quat rotation) {
    if (const Handle<SceneObject>& target = TargetOf(effector))
        target->SetRotation(rotation);
}

void PlayerIKHandler::SetEffectorWeight(FullBodyEffector effector, float weight) {
    if (_fullBodyIK)
        _fullBodyIK->Effector(effector).positionWeight = weight;
}

void PlayerIKHandler::LerpEffectorWeight(FullBodyEffector effector, float targetWeight, float duration,
                                         std::function<void()> onComplete) {
    StopEffectorLerp(effector);
    if (!_fullBodyIK)
        return;
    // The entry goes in before the routine starts, because the routine runs its first step inside
    // StartRoutine. A blend with duration 0 removes its entry there; storing the handle
    // unconditionally afterwards would leave IsLerping true for a finished blend.
    m_weightLerpRoutines[effector] = RoutineHandle();
    const RoutineHandle routine = StartRoutine(LerpWeight(effector, targetWeight, duration, std::move(onComplete)));
    // A blend that completed in its first step has already left the map.
    if (RoutineHandle* entry = m_weightLerpRoutines.Find(effector))
        *entry = routine;
}

Routine PlayerIKHandler::LerpWeight(FullBodyEffector effector, float targetWeight, float duration,
                                    std::function<void()> onComplete) {
    IKEffector& weights = _fullBodyIK->Effector(effector);
    const float start = weights.positionWeight;
    // Time is added before the weight is set, so the first step already moves it. From 0.2 to 1
    // over 2 seconds, the weight after 1 second is 0.2 + 0.8 * 0.5 = 0.6.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        weights.positionWeight = start + (targetWeight - start) * SmoothStep(elapsed / duration);
        co_await NextFrame();
    }
    // The last step can run past the duration; this sets the exact target a frame later.
    weights.positionWeight = targetWeight;
    // The entry leaves before the callback runs, so the callback sees IsLerping as false, and a
    // blend it starts on the same effector keeps its own entry.
    m_weightLerpRoutines.Remove(effector);
    if (onComplete)
        onComplete();
}

void PlayerIKHandler::StopEffectorLerp(FullBodyEffector effector) {
    if (const RoutineHandle* routine = m_weightLerpRoutines.Find(effector)) {
        // The weight stays where the last step left it, and onComplete is not called.
        routine->Stop();
        m_weightLerpRoutines.Remove(effector);
    }
}

void PlayerIKHandler::StopAllEffectorLerps() {
    for (const auto& [effector, routine] : m_weightLerpRoutines)
        routine.Stop();
    m_weightLerpRoutines.clear();
}

bool PlayerIKHandler::IsLerping(FullBodyEffector effector) const {
    return m_weightLerpRoutines.Contains(effector);
}

} // namespace varnel
