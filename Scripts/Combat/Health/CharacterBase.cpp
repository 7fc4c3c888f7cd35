/*
 * Carries a hit from TakeDamage to its outcome. TakeDamage lowers the health and announces it,
 * then calls either Die or ReceiveHit, depending on the health left once the handlers have run.
 * ReceiveHit stores the hit for later reactions, while Die announces the death and hands the body
 * to the ragdoll through PushBack and SetRagdoll. KillWithoutAnimation bypasses that path, and
 * ResetHealth makes the character able to take damage again.
 */
#include "Scripts/Combat/Health/CharacterBase.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton/FullBodyIK.h"
#include "Engine/Animation/Skeleton/Ragdoll.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Utilities/Utility.h"

namespace varnel {

VARNEL_REGISTER(CharacterBase)
VARNEL_REGISTER(SimpleCharacter)

namespace {

/// Below this squared length a hit has no direction to turn towards.
constexpr float kMinimumDirectionSquared = 1e-10f;
constexpr std::string_view kHitStatePrefix = "HitBy ";

// Leaves an object without the component alone, which lets SetRagdoll serve characters with
// different sets of parts.
template <class T>
void EnableIfPresent(const SceneObject& object, bool isEnabled) {
    if (const Handle<T> component = object.GetComponent<T>())
        component->SetEnabled(isEnabled);
}

} // namespace

void CharacterBase::Awake() {
    ResetHealth();
}

// The type is stored before any event, so handlers of OnHealthChange, OnDeath and OnAttacked can
// read it. With 30 health, 50 damage leaves -20 and leads to Die; 10 damage leaves 20 and leads to
// ReceiveHit.
void CharacterBase::TakeDamage(float damage, Vec3 attackDirection, varnel::AttackType attackType,
                               float knockbackDistance, float upKnockDistance, bool lookAtAttackDirection) {
    if (IsDead() || Unattackable)
        return;
    _attackType = attackType;
    CurrentHealth -= damage;
    OnHealthChange.Raise(CurrentHealth, _maxHealth);
    // A handler may have healed or finished the character.
    if (IsDead())
        Die();
    else
        ReceiveHit(attackType, attackDirection, knockbackDistance, upKnockDistance, lookAtAttackDirection);
}

// The execution is stored first, so that handlers raised by the inner call already find it. That
// call uses the default knockback of 0.25, no knock-up, and turns the victim towards the blow.
void CharacterBase::TakeDamage(varnel::AttackExecution& attackExecution) {
    _attackExecution = &attackExecution;
    TakeDamage(attackExecution.Damage, attackExecution.AttackDirection(), attackExecution.AttackType);
}

// The type goes unused here because TakeDamage has already stored it.
void CharacterBase::ReceiveHit(varnel::AttackType /*type*/, Vec3 attackDirection, float knockbackDistance,
                               float knockupDistance, bool lookAtAttackDirection) {
    if (IsDead()) {
        Log::Error("{} is dead", Owner().Name());
        return;
    }
    if (lookAtAttackDirection && SquaredLength(attackDirection) >= kMinimumDirectionSquared) {
        const Vec3 position = Owner().Position();
        // Stepping back along the attack direction gives a point on the attacker's side. A victim
        // at (2, 0, 5) hit along (0, 0, 1) looks at (2, 0, 4). Using its own height for the target
        // keeps it from tilting.
        const Vec3 source = position - attackDirection;
        Owner().LookAt({source.x, position.y, source.z});
    }
    // All of the hit's data must be in place before OnAttacked, whose handlers may read it at
    // once.
    _knockbackDistance = knockbackDistance;
    _knockupDistance = knockupDistance;
    _attackDirection = attackDirection;
    _underAttack = true;
    OnAttacked.Raise();
}

// OnDeath comes first, so its handlers run before this call switches off the collider and the
// Animator.
void CharacterBase::Die() {
    OnDeath.Raise(*this);
    PushBack();
}

void CharacterBase::PushBack(float backForce, float upForce) {
    SetRagdoll(true);
    // Without an active ragdoll there is no chest to push, but the components switched off by
    // SetRagdoll stay off.
    const Handle<Ragdoll> ragdoll = GetComponent<Ragdoll>();
    if (!ragdoll || !ragdoll->IsActive())
        return;
    const Vec3 backwards = Normalized(Utility::AsXZOnlyV3(Owner().Forward()));
    // With the default forces, an upright character facing +z gets the impulse (0, 1000, -500).
    ragdoll->AddImpulse(HumanBone::Chest, kUp * upForce - backwards * backForce);
}

void CharacterBase::KillWithoutAnimation() {
    if (IsDead() || Unattackable) {
        Log::Error("KillWithoutAnimation failed");
        return;
    }
    // Health is set before the events so that handlers see a dead character. OnDeath is raised
    // directly, because Die would also make the body limp.
    CurrentHealth = 0;
    OnHealthChange.Raise(0.0f, _maxHealth);
    OnDeath.Raise(*this);
    Log::Info("KillWithoutAnimation");
}

// Health is restored before either event. Nothing here undoes SetRagdoll(true), so a limp
// character needs SetRagdoll(false) as well.
void CharacterBase::ResetHealth() {
    CurrentHealth = _maxHealth;
    OnHealthChange.Raise(_maxHealth, _maxHealth);
    OnHealthReset.Raise();
}

void CharacterBase::SetRagdoll(bool enableRagdoll) {
    const SceneObject& object = Owner();
    EnableIfPresent<Collider>(object, !enableRagdoll);
    EnableIfPresent<Animator>(object, !enableRagdoll);
    EnableIfPresent<NavigationAgent>(object, !enableRagdoll);
    EnableIfPresent<FullBodyIK>(object, !enableRagdoll);
    // Optional: without a root body the ragdoll starts with zero velocity.
    const Handle<Rigidbody> body = GetComponent<Rigidbody>();
    if (body)
        body->SetKinematic(enableRagdoll);
    // After the animator has let go of the bones, so that the fall starts from the pose they hold.
    if (const Handle<Ragdoll> ragdoll = GetComponent<Ragdoll>())
        ragdoll->SetActive(enableRagdoll, body ? body->Velocity() : kZero);
}

// The Animator's state names must match the enum's names, as in "HitBy Shot" for Shot.
void CharacterBase::PlayHitAnimation(varnel::AttackType type) {
    if (const Handle<Animator> animator = GetComponent<Animator>())
        animator->Play(fmt::format("{}{}", kHitStatePrefix, type));
}

} // namespace varnel
