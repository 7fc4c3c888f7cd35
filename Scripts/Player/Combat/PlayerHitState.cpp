#include "Scripts/Player/Combat/PlayerHitState.h"

#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Core/Utilities/Utility.h"

namespace varnel {
namespace {

/// Metres along the hit towards which the player slides; the phases' speeds decide how far it gets.
constexpr float kKnockbackReach = 10;

} // namespace

VARNEL_REGISTER(PlayerHitState)

void PlayerHitState::OnInit() {
    StateBase::OnInit();
    m_damagable = transform->GetComponent<CharacterBase>();
    m_rootlikeAnimationPlayer = std::make_unique<RootlikeAnimationPlayer>(*transform);
}

void PlayerHitState::OnEnter() {
    StateBase::OnEnter();
    // Only this state's reactions move on with the animation events.
    m_rootlikeAnimationPlayer->Listen();
    if (rb)
        rb->SetVelocity(kZero);
    const AttackType type = m_damagable ? m_damagable->AttackType() : AttackType::None;
    if (!PlayAnimation(type))
        return Finish(false);
    FinishOnAnimationEnd(mAnimationState);
    m_knockbackDirection = m_damagable ? m_damagable->AttackDirection() : kZero;
    // The slide follows the blow, up or down included; the hero turns about the upright only.
    const Vec3 along = Utility::AsXZOnlyV3(m_knockbackDirection);
    const Vec3 facing = type == AttackType::AttackFromTheBack ? along : -along;
    if (SquaredLength(facing) > 0)
        transform->LookAt(transform->Position() + facing);
}

void PlayerHitState::OnExit() {
    StateBase::OnExit();
    m_rootlikeAnimationPlayer->ClearCallbacks();
}

bool PlayerHitState::PlayAnimation(AttackType attackType) {
    const Handle<CombatAttackDataDictionarySO> reactions = _animationDict.Get();
    const Handle<CombatAttackData> reaction = reactions ? reactions->GetTransition(EnumName(attackType)) : nullptr;
    if (!reaction) {
        Log::Error("Transition is null for {}", EnumName(attackType));
        return false;
    }
    m_rootlikeAnimationPlayer->PlayAttackData(*reaction);
    mAnimationState = m_rootlikeAnimationPlayer->CurrentAnimationState();
    return static_cast<bool>(mAnimationState);
}

void PlayerHitState::OnFixedUpdate() {
    m_rootlikeAnimationPlayer->OnFixedUpdate(transform->Position() + m_knockbackDirection * kKnockbackReach);
}

} // namespace varnel
