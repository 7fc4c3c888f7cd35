/*
 * Runs the player's melee attacks as a state: it picks an attack, holds the locked enemy still,
 * moves the player towards it and chains further attacks. OnEnter and the attack trigger lead to
 * SetAttackData, which locks the target, plays the attack and selects its first configuration.
 * Animation events then reach MoveToNextEvent, which deals the present configuration's hit and
 * selects the next one. Each physics step reads the trigger first and moves the player second. The
 * enemy being held is remembered apart from the locked enemy variable, so that the right one is
 * released.
 */
#include "Scripts/Player/Combat/AttackState.h"

#include "Engine/Render/Gizmos.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Combat/Melee/AttackExecution.h"
#include "Scripts/Combat/Melee/MeleeAttack.h"
#include "Scripts/Combat/Melee/MeleeAttackAnimationEvents.h"
#include "Scripts/Core/Utilities/PhysicsUtility.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/Player/Camera/CameraRigManager.h"
#include "Scripts/Player/States/BodySweep.h"

namespace varnel {
namespace {

/// Past this normalized time an attack counts as played out.
constexpr float kPlayedOut = 0.99f;
constexpr float kStickThreshold = 0.1f;
constexpr float kCameraAimHeight = 1;
constexpr float kCameraLookSpeed = 5;
constexpr float kGizmoHeight = 2;

/// Dead, or in a takedown: its queue belongs to that, and the fight must leave it alone.
bool IsOutOfTheFight(const SceneObject& enemy) {
    // Enemy is asked first because it also knows about takedowns; other characters count as out
    // when dead. An object with neither component stays in the fight.
    if (const Handle<Enemy> character = enemy.GetComponent<Enemy>())
        return character->IsDead() || character->BeingTakedown();
    const Handle<CharacterBase> character = enemy.GetComponent<CharacterBase>();
    return character && character->IsDead();
}

} // namespace

VARNEL_REGISTER(AttackState)

void AttackState::OnInit() {
    StateBase::OnInit();
    mAnimationComponent = animationComponent;
    if (rb)
        mInitialConstraints = rb->constraints;
    // The subscription is made once and outlasts a single visit to the state, which is why
    // MoveToNextEvent tests IsActive.
    if (const Handle<MeleeAttackAnimationEvents> events = transform->GetComponent<MeleeAttackAnimationEvents>())
        events->CombatEventCallback.Subscribe(this, &AttackState::MoveToNextEvent);
}

void AttackState::OnEnter() {
    StateBase::OnEnter();
    if (rb) {
        rb->constraints = RigidbodyConstraints::FreezeAll();
        rb->SetKinematic(true);
    }
    const Handle<SceneObject> enemy = ValueOf(_inputEnemyTarget);
    if (const Handle<TransformVariable> locked = _lockedEnemy.Get())
        locked->SetValue(enemy);
    // The distance is squared, so _transitionalAttackDist is a squared length too: with 9, an
    // enemy 4 metres away gives 16 and gets the far attack, one 2 metres away gives 4 and gets the
    // first attack. Without an enemy it is the first attack.
    const bool isFar = enemy && SquaredDistanceTo(*enemy) > _transitionalAttackDist;
    PlayAndUpdateAttack(isFar ? AttackAnimationType::FwdFarTransitional : AttackAnimationType::FirstAttack);
}

void AttackState::OnExit() {
    StateBase::OnExit();
    if (rb) {
        rb->constraints = mInitialConstraints;
        rb->SetKinematic(false);
    }
    // Lets the held enemy take commands again; without this it would stay idle after the fight
    // moves on.
    SetCurrentLockedEnemyCanReceiveCommands();
}

void AttackState::PlayAndUpdateAttack(AttackAnimationType type) {
    const Handle<CombatAnimatorHandler> handler = _combatAnimatorHandler.Get();
    CombatAnimatorData* data = handler ? handler->Find(type) : nullptr;
    if (!data || data->AttackData.empty()) {
        Log::Error("[AttackState] no {} attack", EnumName(type));
        return Finish(false);
    }
    // The index moves before it is read, so repeated attacks of one type step through the list.
    data->IncreaseIndex();
    if (const Handle<CombatAttackData> attack = data->Current())
        SetAttackData(*attack);
}

void AttackState::SetAttackData(CombatAttackData& attackData) {
    // Clearing the trigger here makes one press start one attack. A press that starts nothing is
    // left set, so a later step can still use it.
    if (const Handle<BoolTriggerVariable> trigger = _attackBoolTrigger.Get())
        trigger->SetValue(false);
    // The former enemy is released before the new one is locked and stopped. When both are the
    // same, it is freed and held again at once.
    SetCurrentLockedEnemyCanReceiveCommands();
    const Handle<SceneObject> enemy = ValueOf(_inputEnemyTarget);
    if (const Handle<TransformVariable> locked = _lockedEnemy.Get())
        locked->SetValue(enemy);
    StopLockedEnemy();
    mCurrentAttackData = &attackData;
    attackData.Play(*transform, enemy);
    OnAttackDataChanged(attackData);
}

void AttackState::OnAttackDataChanged(const CombatAttackData& attackData) {
    SetCurrentAttackEvent(attackData, 0);
    LookAtLockedEnemy();
    for (const AttackConfiguration& configuration : attackData.AttackConfigurations())
        Log::Info("time is: {}", configuration.Time);
}

void AttackState::StopLockedEnemy() {
    const Handle<SceneObject> enemy = ValueOf(_lockedEnemy);
    if (!enemy || IsOutOfTheFight(*enemy))
        return;
    const Handle<AIController> controller = enemy->GetComponent<AIController>();
    if (!controller)
        return;
    controller->ForceStopAndClearCommands();
    controller->CanReceiveCommands = false;
    // Set when commands were really blocked, so the release does not touch an enemy that this
    // state never stopped.
    mHeldEnemy = enemy;
}

void AttackState::SetCurrentLockedEnemyCanReceiveCommands() {
    // The exchange empties the handle, so a second release does nothing. An enemy that has died or
    // entered a takedown meanwhile is dropped without being given its commands back.
    const Handle<SceneObject> enemy = std::exchange(mHeldEnemy, nullptr);
    if (!enemy || IsOutOfTheFight(*enemy))
        return;
    if (const Handle<AIController> controller = enemy->GetComponent<AIController>())
        controller->CanReceiveCommands = true;
}

void AttackState::SetCurrentAttackEvent(const CombatAttackData& attackData, int index) {
    const std::span<const AttackConfiguration> configurations = attackData.AttackConfigurations();
    // Past the last configuration nothing changes: with two of them, index 2 returns here and
    // configuration 1 stays current.
    if (index < 0 || index >= static_cast<int>(configurations.size()))
        return;
    mCurrentAttackIndex = index;
    // This points into the attack data's own list, so the list must stay in place while the attack
    // is current.
    mCurrentAttack = &configurations[static_cast<std::size_t>(index)];
    Log::Info("Setting combatAnimatorState:{} index: {} currentAttack: {}", attackData.Name(), index,
              mCurrentAttack->Name);
    mDirection = transform->Forward();
    // Just x is used, as a distance along the facing: from the origin facing (0, 0, 1), an x of
    // 1.5 gives (0, 0, 1.5).
    if (const Handle<Vector3Variable> guest = _guestPos.Get())
        guest->SetValue(transform->Position() + mCurrentAttack->GuestPosition.x * mDirection);
    if (!mCurrentAttack->IsLerping)
        return;
    const Handle<SceneObject> enemy = ValueOf(_lockedEnemy);
    if (!enemy) {
        Log::Warning("targetToAttack is null!");
        // Drops the lerp of an earlier configuration, which Approach would otherwise go on
        // following.
        mLerpWithDuration.reset();
        return;
    }
    const Vec3 towards = Utility::FlatDirection(transform->Position(), enemy->Position());
    if (!mLerpWithDuration)
        mLerpWithDuration.emplace();
    // The end is fixed now and does not follow the enemy. From the origin to an enemy at (0, 0, 5)
    // with LerpDistToTarget 1, the player heads for (0, 0, 4).
    mLerpWithDuration->StartLerp(transform->Position(), enemy->Position() - towards * mCurrentAttack->LerpDistToTarget,
                                 mCurrentAttack->LerpingDuration);
}

// Events of other animations (a hit reaction, a takedown) reach this listener too; only the state's own count.
void AttackState::MoveToNextEvent(AttackType attackType) {
    if (!IsActive() || !mCurrentAttackData)
        return;
    Log::Info("Moving to next event");
    // An event of type None deals no hit and just moves on. The hit is made before the index
    // advances, so it carries the configuration that led up to this event.
    if (attackType != AttackType::None && mCurrentAttack) {
        SceneObject& hit = Scenes().Create("Attack execution");
        hit.SetPosition(transform->Position());
        hit.SetRotation(transform->Rotation());
        auto& execution = hit.AddComponent<AttackExecution>();
        execution.SetAttackConfiguration(*mCurrentAttack);
        execution.CombatAttackData = mCurrentAttackData;
        execution.AttackType = attackType;
        if (const Handle<MeleeAttack> melee = transform->GetComponent<MeleeAttack>())
            melee->Attack(execution);
    }
    SetCurrentAttackEvent(*mCurrentAttackData, mCurrentAttackIndex + 1);
    LookAtLockedEnemy();
}

void AttackState::LookAtLockedEnemy() {
    const Handle<SceneObject> enemy = ValueOf(_lockedEnemy);
    if (!enemy) {
        Log::Warning("No enemy in underAttackEnemy to look at");
        return;
    }
    const Vec3 target = enemy->Position();
    // Keeping the player's own height makes the turn level, even when the enemy stands higher or
    // lower.
    transform->LookAt({target.x, transform->Position().y, target.z});
}

float AttackState::SquaredDistanceTo(const SceneObject& enemy) const {
    return SquaredLength(Utility::AsXZOnlyV3(enemy.Position() - transform->Position()));
}

float AttackState::PlayedTime() const {
    const Handle<AnimationState> state = mAnimationComponent ? mAnimationComponent->CurrentState() : nullptr;
    // No playing state counts as played out, since 1 is above kPlayedOut, so a press can open an
    // attack.
    return state ? state->NormalizedTime() : 1;
}

void AttackState::HandleAttackTrigger() {
    const Handle<BoolTriggerVariable> trigger = _attackBoolTrigger.Get();
    if (!trigger || !trigger->Value())
        return;
    const Handle<SceneObject> input = ValueOf(_inputEnemyTarget);
    const Handle<SceneObject> locked = ValueOf(_lockedEnemy);
    // A follow-up on the same enemy may cut in early, while a new target or an attack into the air
    // waits until the present one has played out.
    const float t = PlayedTime();
    if (!input && !locked) {
        if (t > kPlayedOut)
            PlayAndUpdateAttack(AttackAnimationType::FirstAttack);
        return;
    }
    if (!input) {
        Log::Warning("Input enemy target is null!");
        return;
    }
    const bool isNewTarget = locked != input;
    if (!isNewTarget) {
        const CombatAttackTransitionData* next = mCurrentAttackData ? mCurrentAttackData->GetNextAttack() : nullptr;
        // With a transition time of 0.6, a press at 0.5 is refused for now and one at 0.7 starts
        // the next attack.
        if (next && next->CombatAttackData && t >= next->NormalizedTimeToStartTransition)
            SetAttackData(*next->CombatAttackData);
        else
            Log::Info("Cant continue attack since theres no next attack");
    }
    if (t <= kPlayedOut)
        return;
    if (SquaredDistanceTo(*input) > _transitionalAttackDist)
        return PlayAndUpdateAttack(AttackAnimationType::FwdCloseTransitional);
    // A follow-up belongs to the enemy it was aimed at: a new target opens a new attack.
    if (!isNewTarget && mCurrentAttackData && mCurrentAttackData->GetNextAttack())
        return;
    PlayAndUpdateAttack(AttackAnimationType::FirstAttack);
}

void AttackState::OnFixedUpdate() {
    HandleAttackTrigger();
    // HandleAttackTrigger can finish the state when no attack of the wanted type exists; the
    // movement below must not run then.
    if (!IsActive())
        return;
    const Handle<SceneObject> enemy = ValueOf(_lockedEnemy);
    if (enemy) {
        Approach(*enemy);
        // The turn runs once a physics step, so it advances by the step: the camera turns as fast at any frame rate.
        if (const Handle<CameraRigManager> camera = CameraRigManager::Existing()) {
            const Vec3 target = enemy->Position();
            camera->LookTowardsPoint({target.x, transform->Position().y + kCameraAimHeight, target.z},
                                     Time::kFixedDelta, false, 1, {0, 0}, kCameraLookSpeed);
        }
    } else {
        WalkWithoutEnemy();
    }
}

// The kinematic lunge is placed straight, so it is swept: an enemy past a corner draws the player up to the wall,
// not through it.
void AttackState::Approach(const SceneObject& enemy) {
    // WalkWithoutEnemy may have switched this off in an earlier step, before an enemy was locked.
    if (rb)
        rb->SetKinematic(true);
    const Vec3 before = transform->Position();
    if (mCurrentAttack && mCurrentAttack->IsLerping && mLerpWithDuration) {
        mLerpWithDuration->FixedUpdate();
        transform->SetPosition(mLerpWithDuration->CurrentValue());
    } else if (mCurrentAttackData) {
        const Vec3 towards = Utility::FlatDirection(before, enemy.Position());
        mCurrentAttackData->OnFixedUpdate(*transform, enemy.Position() - towards, mCurrentAttack);
    }
    const Vec3 after = transform->Position();
    // The lerp or the attack data has just moved the player to the wanted place. It is put back so
    // that the sweep covers the path from the old position to the new one.
    transform->SetPosition(before);
    SweepBodyTo(*transform, after);
}

void AttackState::WalkWithoutEnemy() {
    if (!rb)
        return;
    if (ValueOf(_directionInputMagnitude) > kStickThreshold) {
        rb->SetKinematic(false);
        // The turn comes first because the velocity follows the facing it leaves. A stick at 0.1
        // or below holds the body kinematic instead.
        PhysicsUtility::LookTowardsDirection(*transform, ValueOf(_directionInput));
        rb->SetVelocity(transform->Forward() * ValueOf(_movementSpeed));
    } else {
        rb->SetKinematic(true);
    }
}

void AttackState::OnDrawGizmos() {
    if (!mCurrentAttack)
        return;
    const Vec3 guest = ValueOf(_guestPos);
    const Vec3 player = transform->Position();
    // White marks the stored guest point and green the player, so the blue line shows the gap
    // between them.
    Gizmos::DrawWireSphere(guest, 0.5f, Colors::kWhite);
    Gizmos::DrawWireSphere(player, 0.5f, Colors::kGreen);
    Gizmos::DrawRay(guest, kUp * kGizmoHeight, Colors::kWhite);
    Gizmos::DrawRay(player, kUp * kGizmoHeight, Colors::kGreen);
    Gizmos::DrawLine(player, guest, Colors::kBlue);
}

} // namespace varnel
