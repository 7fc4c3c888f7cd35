#pragma once

#include "Scripts/Combat/Skills/SkillData.h"

namespace varnel {

class MeshTrail;

/// Turns the user to the target and, from the moment its animation calls MoveToTarget, rushes it at `_moveSpeed`
/// metres a second until the animation ends. It needs a target.
class SpeedforcePowerPunchSkill : public SkillData {
public:
    void Play(SceneObject& source, Handle<SceneObject> targetToAttack) override;
    void OnUpdate(SceneObject& source, Handle<SceneObject> targetToAttack) override;
    /// An animation event.
    void MoveToTarget() { mMovingToTarget = true; }

private:
    float _moveSpeed = 10;
    bool mMovingToTarget = false;

    VARNEL_CLASS(SpeedforcePowerPunchSkill, SkillData, _moveSpeed, MoveToTarget)
};

/// A takedown skill that only plays; the victim's half is authored beside it.
class SpeedforceTakedownSkillData : public SkillData {
    AnimationTransition _victimAnimation;

    VARNEL_CLASS(SpeedforceTakedownSkillData, SkillData, _victimAnimation)
};

/// Throws the teleporter from the right hand to the target (ThrowTeleporter, from the animation), then, from the
/// animation's MoveToTarget, trails afterimages (the trail object is made once and reused) and carries the user to
/// the target at `_moveSpeed`; the trail ends where the journey does. Without a target nothing is thrown and nobody
/// moves.
class TeleportationSkill : public SkillData {
public:
    void Play(SceneObject& source, Handle<SceneObject> targetToAttack) override;
    void OnUpdate(SceneObject& source, Handle<SceneObject> targetToAttack) override;
    /// Animation events.
    void ThrowTeleporter();
    void MoveToTarget();
    [[nodiscard]] Handle<MeshTrail> Trail() const;

private:
    void OnReachedTarget() const;

    Handle<TransformVariable> _rightHand;
    /// Its instance carries the ObjectThrower.
    Handle<TemplateVariable> _teleporter;
    /// Metres a second.
    float _moveSpeed = 0;

    Handle<SceneObject> mTrail;
    Handle<SceneObject> mSource;
    Handle<SceneObject> mTarget;
    /// The journey has begun, with the trail.
    bool mMovingToTarget = false;
    /// Metres from the user to the target on the journey's last frame.
    std::optional<float> mLastDistance;

    VARNEL_CLASS(TeleportationSkill, SkillData, _rightHand, _teleporter, _moveSpeed, ThrowTeleporter, MoveToTarget)
};

/// The teleport, for stealth takedowns.
class TeleportationStealthTakedownSkill : public TeleportationSkill {
    VARNEL_CLASS(TeleportationStealthTakedownSkill, TeleportationSkill)
};

/// Hands the skill animations' events to the skill the character is using: a skill is an asset, not a part of the
/// character that its animation could call.
class SkillAnimationEvents : public Component {
public:
    void MoveToTarget() const;
    void ThrowTeleporter() const;
    /// Puts the character where the enemy in `_enemyTarget` stands; without one, nothing happens.
    void MoveToEnemyTarget();

private:
    /// The skill in use.
    Handle<SkillDataVariable> _activeSkill;
    Handle<TransformVariable> _enemyTarget;

    VARNEL_CLASS(SkillAnimationEvents, Component, _activeSkill, _enemyTarget, MoveToTarget, ThrowTeleporter,
                 MoveToEnemyTarget)
};

} // namespace varnel
