#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

class FirearmWeapon;

/// Aims a ranged enemy's weapon by turning its spine after the animation has posed it, a few corrections a call, with
/// a wandering random offset so that not every shot finds the target. Close in, or beyond `_angleLimit` from where
/// the weapon points, the correction fades out. It also draws the weapon's laser sight. Without a bone it turns
/// nothing; without a weapon it does nothing.
class EnemyAIFirearmIKHandler : public Component {
public:
    /// Set by the firearm handler.
    Handle<FirearmWeapon> Weapon;

    /// Takes the spine of the object's animator.
    void SetupBone();
    /// Call after the animation, each late frame.
    void Aim(Vec3 targetPos);
    void AimAtTargetPosition(Vec3 targetPos);
    [[nodiscard]] Vec3 GetIKDirection(Vec3 aimTarget) const;
    void StartAiming() { m_aiming = true; }
    /// Holds the spine at its last aimed rotation until StartAiming.
    void StopAiming() { m_aiming = false; }

private:
    void AdvanceInaccuracy();

    Handle<SceneObject> _bone;
    Vec3 _offset = kZero;
    /// Metres.
    float _minDistance = 1.5f;
    /// Degrees.
    float _angleLimit = 60;
    /// Share of each correction applied, 0..1.
    float _weight = 1;
    float _iteration = 5;
    /// Metres: radius of the random aim offset.
    float _inaccuracy = 0.4f;
    /// A second.
    float _inaccuracyLerpSpeed = 10;

    bool m_aiming = true;
    Quat m_prevBoneRotation = kIdentity;
    Vec3 m_inaccuracyRandomnessCurrent = kZero;
    Vec3 m_inaccuracyRandomnessTarget = kZero;

    VARNEL_CLASS(EnemyAIFirearmIKHandler, Component, Weapon, _bone, _offset, _minDistance, _angleLimit, _weight,
                 _iteration, _inaccuracy, _inaccuracyLerpSpeed)
};

} // namespace varnel
