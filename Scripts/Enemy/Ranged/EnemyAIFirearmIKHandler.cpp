/*
 * Turns a bone so that the weapon's muzzle points at a target. Aim repeats the correction, each
 * pass measuring the muzzle again after the last turn, then sets the laser from the final pose.
 * Angle and distance limits soften the goal direction, and a wandering random offset disturbs it.
 */
#include "Scripts/Enemy/Ranged/EnemyAIFirearmIKHandler.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Loop/Random.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Rotation.h"
#include "Scripts/Enemy/Ranged/FirearmWeapon.h"

namespace varnel {
namespace {

/// Degrees beyond the angle limit over which the correction fades out.
constexpr float kAngleFade = 50;
/// Squared metres within which the aim offset picks a new random goal.
constexpr float kRetargetSquared = 0.1f;
constexpr float kDegenerate = 1e-15f;

} // namespace

VARNEL_REGISTER(EnemyAIFirearmIKHandler)

void EnemyAIFirearmIKHandler::SetupBone() {
    if (const Handle<Animator> animator = GetComponent<Animator>())
        if (const Handle<SceneObject> spine = animator->GetBone(HumanBone::Spine))
            _bone = spine;
    if (_bone)
        m_prevBoneRotation = _bone->Rotation();
}

void EnemyAIFirearmIKHandler::Aim(Vec3 targetPos) {
    if (!Weapon)
        return;
    // The count may have a fraction: 2.5 gives three passes, for i of 0, 1 and 2.
    for (int i = 0; static_cast<float>(i) < _iteration; ++i)
        AimAtTargetPosition(targetPos);
    const SceneObject& muzzle = Weapon->MuzzleOrSelf();
    const Vec3 toTarget = targetPos - muzzle.Position();
    // The laser's length is measured level: an offset of (3, 2, 4) gives 5.
    Weapon->LaserScope.SetLaserSight(muzzle.Position(), muzzle.Forward(), Length(Vec3(toTarget.x, 0, toTarget.z)));
}

void EnemyAIFirearmIKHandler::AimAtTargetPosition(Vec3 targetPos) {
    if (!_bone || !Weapon)
        return;
    if (!m_aiming) {
        _bone->SetRotation(m_prevBoneRotation);
        return;
    }
    const Vec3 direction = GetIKDirection(targetPos);
    AdvanceInaccuracy();
    const Quat correction = FromToRotation(Weapon->MuzzleOrSelf().Forward(), direction + m_inaccuracyRandomnessCurrent);
    // The correction stands on the left and so turns about world axes; a weight of 0.5 applies
    // half of it.
    _bone->SetRotation(Slerp(kIdentity, correction, _weight) * _bone->Rotation());
    m_prevBoneRotation = _bone->Rotation();
}

void EnemyAIFirearmIKHandler::AdvanceInaccuracy() {
    // A delta of 0.02 at speed 5 moves the offset a tenth of the way; the clamp keeps a long frame
    // from overshooting the goal.
    const float share = std::clamp(Time::Delta() * _inaccuracyLerpSpeed, 0.0f, 1.0f);
    m_inaccuracyRandomnessCurrent += (m_inaccuracyRandomnessTarget - m_inaccuracyRandomnessCurrent) * share;
    if (SquaredLength(m_inaccuracyRandomnessTarget - m_inaccuracyRandomnessCurrent) <= kRetargetSquared)
        m_inaccuracyRandomnessTarget = Random().InsideUnitSphere() * _inaccuracy;
}

// The offset counts twice: once for where the target is held, once for where the barrel sits below the sight.
Vec3 EnemyAIFirearmIKHandler::GetIKDirection(Vec3 aimTarget) const {
    const SceneObject& muzzle = Weapon->MuzzleOrSelf();
    const Vec3 direction = aimTarget + 2.0f * _offset - muzzle.Position();
    const Vec3 forward = muzzle.Forward();
    const float angle = Length(direction) * Length(forward) < kDegenerate ? 0 : Angle(direction, forward);
    // With a limit of 90, an angle of 115 fades by 0.5 and turns the goal 57.5 degrees back
    // towards the muzzle's forward; from 140 on, the goal is forward itself and only the random
    // offset is left.
    float fade = angle > _angleLimit ? (angle - _angleLimit) / kAngleFade : 0;
    if (Length(direction) < _minDistance)
        fade += _minDistance - Length(direction);
    return RotateTowards(direction, forward, angle * std::clamp(fade, 0.0f, 1.0f));
}

} // namespace varnel
