#include "Scripts/Combat/Skills/CombatSkills.h"

#include "Engine/Loop/Time.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Combat/Skills/ObjectThrower.h"
#include "Scripts/Environment/Effects/MeshTrail.h"

namespace varnel {
namespace {

/// A journey that gains less than this share of its step in a frame has come to its end.
constexpr float kStalledShare = 0.5f;

void LookAtAtOwnHeight(SceneObject& source, Vec3 target) {
    source.LookAt({target.x, source.Position().y, target.z});
}

void MoveTowardsAtSpeed(SceneObject& source, Vec3 target, float speed) {
    source.SetPosition(MoveTowards(source.Position(), target, speed * Time::Delta()));
}

/// A copy of the effect that keeps only its afterimages, apart from the user: they copy the body that its content
/// names, wherever that goes. The particles are the effect's own, which follows the user; left on a copy that
/// nobody stops, looping ones would go on where the user set off.
SceneObject& MakeTrail(const SceneObject& effect, Vec3 position) {
    SceneObject& trail = Instantiate(effect, position, kIdentity);
    for (const Handle<ParticleSystem>& particles :
         trail.GetComponentsInChildren<ParticleSystem>(SceneObject::Search::IncludeInactive)) {
        particles->Stop();
        particles->Destroy();
    }
    return trail;
}

} // namespace

VARNEL_REGISTER(SpeedforcePowerPunchSkill)
VARNEL_REGISTER(SpeedforceTakedownSkillData)
VARNEL_REGISTER(TeleportationSkill)
VARNEL_REGISTER(TeleportationStealthTakedownSkill)
VARNEL_REGISTER(SkillAnimationEvents)

void SpeedforcePowerPunchSkill::Play(SceneObject& source, Handle<SceneObject> targetToAttack) {
    SkillData::Play(source, targetToAttack);
    mMovingToTarget = false;
    if (targetToAttack)
        LookAtAtOwnHeight(source, targetToAttack->Position());
    else
        Log::Warning("{} has no target", Name());
}

void SpeedforcePowerPunchSkill::OnUpdate(SceneObject& source, Handle<SceneObject> targetToAttack) {
    if (mMovingToTarget && targetToAttack)
        MoveTowardsAtSpeed(source, targetToAttack->Position(), _moveSpeed);
}

void TeleportationSkill::Play(SceneObject& source, Handle<SceneObject> targetToAttack) {
    SkillData::Play(source, targetToAttack);
    mSource = &source;
    mTarget = targetToAttack;
    mMovingToTarget = false;
}

void TeleportationSkill::OnUpdate(SceneObject& source, Handle<SceneObject> targetToAttack) {
    // The journey waits for the trail's cue: moved from the first frame, the user would be there before the trail
    // began, and every afterimage would stand where it lands.
    if (!mMovingToTarget || !targetToAttack)
        return;
    // The trail ends with the journey, at the target or against whoever stands in the way, so that the rest of
    // it does not pile up where the user stopped.
    const float distance = Distance(source.Position(), targetToAttack->Position());
    const float step = _moveSpeed * Time::Delta();
    if (mLastDistance && *mLastDistance - distance < kStalledShare * step)
        if (const Handle<MeshTrail> trail = Trail())
            trail->Stop();
    mLastDistance = distance;
    MoveTowardsAtSpeed(source, targetToAttack->Position(), _moveSpeed);
}

void TeleportationSkill::ThrowTeleporter() {
    Log::Info("Throwing teleporter");
    const Handle<SceneObject> teleporter = _teleporter ? _teleporter->Value() : nullptr;
    const Handle<ObjectThrower> thrower = teleporter ? teleporter->GetComponent<ObjectThrower>() : nullptr;
    if (!thrower || !mTarget) {
        Log::Warning("{} has no teleporter or no target to throw it at", Name());
        return;
    }
    if (const Handle<SceneObject> hand = _rightHand ? _rightHand->Value() : nullptr)
        teleporter->SetPosition(hand->Position());
    thrower->ThrowObject(mTarget->Position(), [this] { OnReachedTarget(); });
}

void TeleportationSkill::OnReachedTarget() const {
    Log::Info("Reached target");
}

void TeleportationSkill::MoveToTarget() {
    if (!mTrail && mSource)
        if (const Handle<SceneObject> effect = EffectInstance())
            mTrail = &MakeTrail(*effect, mSource->Position());
    mMovingToTarget = true;
    mLastDistance.reset();
    if (const Handle<MeshTrail> trail = Trail())
        trail->Play();
}

Handle<MeshTrail> TeleportationSkill::Trail() const {
    return mTrail ? mTrail->GetComponentInChildren<MeshTrail>(SceneObject::Search::IncludeInactive) : nullptr;
}

void SkillAnimationEvents::MoveToTarget() const {
    const Handle<SkillData> skill = _activeSkill ? _activeSkill->Value() : nullptr;
    if (const auto punch = skill.As<SpeedforcePowerPunchSkill>())
        punch->MoveToTarget();
    else if (const auto teleport = skill.As<TeleportationSkill>())
        teleport->MoveToTarget();
}

void SkillAnimationEvents::MoveToEnemyTarget() {
    if (const Handle<SceneObject> enemy = _enemyTarget ? _enemyTarget->Value() : nullptr)
        Owner().SetPosition(enemy->Position());
}

void SkillAnimationEvents::ThrowTeleporter() const {
    const Handle<SkillData> skill = _activeSkill ? _activeSkill->Value() : nullptr;
    if (const auto teleport = skill.As<TeleportationSkill>())
        teleport->ThrowTeleporter();
}

} // namespace varnel
