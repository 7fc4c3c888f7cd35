#pragma once

#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Combat/Health/ITakedownable.h"
#include "Scripts/Enemy/AI/Commands/CommandBase.h"
#include "Scripts/Enemy/Character/IAttackUnit.h"
#include "Scripts/Enemy/Characters/CharacterModelSetter.h"

#include <memory>

namespace varnel {

class AIController;
class EnemyManager;
class NavigationAgent;
class PatrolingArea;
class PlayAnimationCommand;
class TargetMarker;
struct AnimationTransition;

/// How an enemy fights, which decides where it stands around the player.
VARNEL_DEFINE_ENUM(CharacterCombatType, Melee, Rifle, Dual_Swords)

/// A street enemy: a character that never moves or animates itself directly, but queues commands on the
/// AIController of its object. It joins its formation manager on its first frame and leaves it when it dies or goes.
/// Dead, it lies on the dead-enemy layer, its queue locked to critical commands, off its patrol point.
///
/// As a patrol unit it holds the point `PointIndex` of `Area`; as a formation unit it heads for `PointPosition`, and
/// `AcknowledgedMoveFormation` is the handshake with the formation (cleared on a new slot, set when it sets off).
class Enemy : public CharacterBase, public ITakedownable, public IAttackUnit {
public:
    CharacterCombatType EnemyType = CharacterCombatType::Melee;
    Vec3 PointPosition = kZero;
    Handle<PatrolingArea> Area;
    int PointIndex = 0;
    bool AcknowledgedMoveFormation = false;

    [[nodiscard]] Handle<varnel::NavigationAgent> NavigationAgent() const { return _navigationAgent; }
    /// Walks to PointPosition.
    void MoveToPoint();
    /// Gives back the held patrol point, once: a point it has given back may already be another unit's. Then leaves
    /// the formation.
    void RemovePatrolingUnit();
    /// Takes the point at `index` of `Area`, giving back the one it held. False, changing nothing, when dead or the
    /// index is off the ring.
    bool TakePatrolPoint(int index);

    void ReceiveHit(varnel::AttackType type, Vec3 attackDirection, float knockbackDistance = 0.25f,
                    float knockupDistance = 0, bool lookAtAttackDirection = true) override;

    void Takedown(Vec3 attackDirection) override;
    void PrepareToTakenDown() override;
    [[nodiscard]] const std::function<void(CharacterBase&)>& OnPrepareToTakenDown() const override {
        return _onPrepareToTakenDown;
    }
    void SetOnPrepareToTakenDown(std::function<void(CharacterBase&)> callback) override {
        _onPrepareToTakenDown = std::move(callback);
    }
    [[nodiscard]] bool BeingTakedown() const override { return _beingTakedown; }
    void SetBeingTakedown(bool beingTakedown) override { _beingTakedown = beingTakedown; }
    [[nodiscard]] Vec3 AttackDirection() const override { return CharacterBase::AttackDirection(); }

    [[nodiscard]] float AttackWaitingTime() const override { return 1; }
    [[nodiscard]] float ElapsedAttackWaitingTime() const override { return _elapsedAttackWaitingTime; }
    void SetElapsedAttackWaitingTime(float seconds) override { _elapsedAttackWaitingTime = seconds; }
    /// Only reports itself: the fight's attack jobs do the attacking.
    void Attack() override;

    /// Replaces whatever the controller runs with the animation, played to its end; returns the queued command, or
    /// null when the controller refused it.
    static std::shared_ptr<PlayAnimationCommand>
    PlayAnimation(AIController& commandController, const AnimationTransition& transition, CommandPriority priority);
    void SetModel(const CharacterAssetReference& characterAsset);
    /// A missing record or template warns and mounts nothing.
    void SetWeapon(const TemplateAssetReference& weaponAsset, WeaponHand weaponHand);
    /// An animation-event receiver.
    void PlayFootstepSound() {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void MoveToDeadLayer(CharacterBase& character);
    void DisableTarget(CharacterBase& character);
    void PlayDeathAnimation(CharacterBase& character);
    void PlayDeathSound(CharacterBase& character);

    Handle<EnemyManager> _enemyFormationManager;
    Handle<varnel::NavigationAgent> _navigationAgent;
    Handle<TargetMarker> _target;
    bool _beingTakedown = false;
    bool _holdsPatrolPoint = false;
    Vec3 _takedownDirection = kZero;
    float _elapsedAttackWaitingTime = 0;
    std::function<void(CharacterBase&)> _onPrepareToTakenDown;

    VARNEL_CLASS(Enemy, CharacterBase, EnemyType, Area, PointIndex, _enemyFormationManager, _navigationAgent, _target,
                 PlayFootstepSound)
};

} // namespace varnel
