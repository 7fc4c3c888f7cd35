#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Math/Vector.h"
#include "Scripts/Combat/Skills/SkillData.h"

namespace varnel {

/// The limb that strikes in a phase of an attack.
VARNEL_DEFINE_ENUM(AttackingLimb, None, LeftFoot, RightFoot, LeftHand, RightHand)

/// One phase of an attack, up to one of its animation's attack events.
struct AttackConfiguration {
    AttackConfiguration() = default;
    /// `time` is also the attack point's travel.
    AttackConfiguration(std::string name, float time) : Name(std::move(name)), Time(time), GuestLerpDuration(time) {}

    std::string Name;
    /// Seconds; only reported.
    float Time = 0;
    varnel::AttackingLimb AttackingLimb = varnel::AttackingLimb::None;
    /// Metres in front of the attacker: x where the victim is placed and the attack point starts, y where it ends.
    Vec2 GuestPosition{1, 1};
    /// Seconds of the attack point's travel.
    float GuestLerpDuration = 0;
    /// Closes in on the target along a timed straight line instead of walking towards it.
    bool IsLerping = false;
    /// Metres a second of the walk towards the target.
    float HostMoveTowardsSpeed = 1;
    /// Seconds of the timed approach.
    float LerpingDuration = 0;
    /// Metres short of the target at which the timed approach ends.
    float LerpDistToTarget = 2;

    VARNEL_RECORD(AttackConfiguration, Name, Time, AttackingLimb, GuestPosition, GuestLerpDuration, IsLerping,
                  HostMoveTowardsSpeed, LerpingDuration, LerpDistToTarget)
};

/// A stretch of an attack's animation during which the attacker moves at `moveSpeed` metres a second, scaled by the
/// curve over the stretch. Authored for attacks that move themselves; no attack of the game does.
struct AttackMovementPhase {
    float moveSpeed = 0;
    float normalizedStartTime = 0;
    float normalizedEndTime = 0;
    Curve speedCurve = Curve::Linear(0, 1, 1, 1);

    VARNEL_RECORD(AttackMovementPhase, moveSpeed, normalizedStartTime, normalizedEndTime, speedCurve)
};

class CombatAttackData;

/// A follow-up that may chain from an attack once its animation has played far enough.
struct CombatAttackTransitionData {
    Handle<varnel::CombatAttackData> CombatAttackData;
    /// The earliest normalized time of the current attack's animation at which the follow-up may start.
    float NormalizedTimeToStartTransition = 0.75f;
    /// Seconds; the follow-up's own fade is the one used.
    float CrossFadeDuration = 0.25f;

    VARNEL_RECORD(CombatAttackTransitionData, CombatAttackData, NormalizedTimeToStartTransition, CrossFadeDuration)
};

/// An attack: a skill whose animation is split into phases by its attack events, one configuration each.
class CombatAttackData : public SkillData {
public:
    /// The first follow-up, or null without one.
    [[nodiscard]] const CombatAttackTransitionData* GetNextAttack() const {
        return _nextAttacks.empty() ? nullptr : &_nextAttacks.front();
    }
    [[nodiscard]] std::span<const AttackConfiguration> AttackConfigurations() const { return _attackConfigurations; }
    /// The point of impact, in the attacker's space.
    [[nodiscard]] Vec3 AttackLocalPosition() const { return _attackLocalPosition; }

    /// One step of a phase's approach: MoveTowardsTarget.
    virtual void OnFixedUpdate(SceneObject& source, Vec3 targetToAttack, const AttackConfiguration* configuration);
    /// Moves `transform` straight towards the point by the phase's speed for one step of game time (the frame's, or
    /// the physics step's inside one), stopping on it. Without a configuration logs an error and moves nothing.
    void MoveTowardsTarget(SceneObject& transform, Vec3 targetToAttack, const AttackConfiguration* configuration);

private:
    std::vector<AttackConfiguration> _attackConfigurations;
    Vec3 _attackLocalPosition = kZero;
    std::vector<CombatAttackTransitionData> _nextAttacks;

    VARNEL_CLASS(CombatAttackData, SkillData, _attackConfigurations, _attackLocalPosition, _nextAttacks)
};

/// An attack authored as the bridge into a combo: a dash in from afar, or a turn onto a new target.
class CombatTransitionalAttackData : public CombatAttackData {
    VARNEL_CLASS(CombatTransitionalAttackData, CombatAttackData)
};

} // namespace varnel
