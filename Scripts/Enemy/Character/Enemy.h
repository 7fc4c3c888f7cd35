#pragma once

#include "Engine/Core/ObjectPool.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Combat/Health/ITakedownable.h"
#include "Scripts/Enemy/AI/Commands/CommandBase.h"
#include "Scripts/Enemy/Character/CharacterModelSetter.h"
#include "Scripts/Enemy/Character/IAttackUnit.h"
#include "Scripts/Enemy/Formation/IFormationUnit.h"
#include "Scripts/Enemy/Patrol/IPatrollingUnit.h"

#include <memory>

namespace varnel {

class AIController;
class EnemyManager;
class NavigationAgent;
class PatrolingArea;
class PlayAnimationCommand;
class TargetMarker;
struct AnimationTransition;
struct WeaponData;

/// How an enemy fights, which decides where it stands around the player.
VARNEL_DEFINE_ENUM(CharacterCombatType, Melee, Rifle, Dual_Swords)

/// A street enemy: a character that never moves or animates itself directly, but queues commands on the
/// AIController of its object. It joins its formation manager on its first frame and leaves it when it dies or goes.
/// Dead, it lies on the dead-enemy layer, its queue emptied and locked to critical commands, off its patrol point; its
/// graph plays the death.
///
/// As a patrol unit it holds the point `PointIndex` of `Area`; as a formation unit it heads for `PointPosition`, and
/// `AcknowledgedMoveFormation` is the handshake with the formation (cleared on a new slot, set when it sets off).
class Enemy : public CharacterBase,
              public IPatrollingUnit,
              public IFormationUnit,
              public IAttackUnit,
              public ITakedownable {
public:
    static constexpr std::string_view kPrepareToTakenDownEvent = "OnPrepareToTakenDownEvent";
    static constexpr std::string_view kTakedownEvent = "OnTakedownEvent";

    /// The pool that made this enemy, when one did; nothing gives an enemy back to it.
    std::weak_ptr<ObjectPool<Handle<Enemy>>> Pool;
    CharacterCombatType EnemyType = CharacterCombatType::Melee;

    [[nodiscard]] Handle<varnel::NavigationAgent> NavigationAgent() const override { return _navigationAgent; }
    [[nodiscard]] Handle<PatrolingArea> Area() const override { return _area; }
    void SetArea(Handle<PatrolingArea> area) override { _area = area; }
    [[nodiscard]] int PointIndex() const override { return _pointIndex; }
    void SetPointIndex(int index) override { _pointIndex = index; }
    [[nodiscard]] Vec3 PointPosition() const override { return _pointPosition; }
    void SetPointPosition(Vec3 position) override { _pointPosition = position; }
    [[nodiscard]] bool AcknowledgedMoveFormation() const override { return _acknowledgedMoveFormation; }
    void SetAcknowledgedMoveFormation(bool acknowledged) override { _acknowledgedMoveFormation = acknowledged; }
    void MoveToPoint() override;
    /// Gives back the held patrol point, once: a point it has given back may already be another unit's. Then leaves
    /// the formation.
    void RemovePatrolingUnit() override;
    bool TakePatrolPoint(int index) override;

    void ReceiveHit(varnel::AttackType type, Vec3 attackDirection, float knockbackDistance = 0.25f,
                    float knockupDistance = 0, bool lookAtAttackDirection = true) override;

    /// Both do nothing to a dead enemy. Each stops what the enemy's queue runs and tells its graph, which plays the
    /// enemy's part: `kPrepareToTakenDownEvent`, then `kTakedownEvent` with the queue locked to critical commands.
    void Takedown(Vec3 attackDirection) override;
    void PrepareToTakenDown() override;
    /// The end of the victim's part of a takedown, told by its graph: played out, the enemy dies of it and the
    /// takedown counts; broken off, the enemy lives on, no longer taken down, and takes orders again. Either way the
    /// takedown sound plays. Does nothing to a dead enemy.
    void CompleteTakedown(bool success);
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
    /// Mounts the weapon's object in the hand or hands.
    void SetWeapon(const WeaponData& weaponData, WeaponHand weaponHand);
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
    void StopCommands(CharacterBase& character);
    void SendGraphEvent(std::string_view name);
    void PlayDeathSound(CharacterBase& character);
    void MountWeapon(Handle<Template> weapon, WeaponHand weaponHand);

    Handle<EnemyManager> _enemyFormationManager;
    Handle<varnel::NavigationAgent> _navigationAgent;
    Handle<TargetMarker> _target;
    /// The ring and the point of it that the enemy starts on, when it patrols.
    Handle<PatrolingArea> _area;
    int _pointIndex = 0;
    Vec3 _pointPosition = kZero;
    bool _acknowledgedMoveFormation = false;
    bool _beingTakedown = false;
    bool _holdsPatrolPoint = false;
    Vec3 _takedownDirection = kZero;
    float _elapsedAttackWaitingTime = 0;
    std::function<void(CharacterBase&)> _onPrepareToTakenDown;

    VARNEL_CLASS(Enemy, CharacterBase, EnemyType, _enemyFormationManager, _navigationAgent, _target, _area, _pointIndex,
                 PlayFootstepSound)
};

} // namespace varnel
