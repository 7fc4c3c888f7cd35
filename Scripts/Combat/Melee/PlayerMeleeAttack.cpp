/*
 * Deals the player's blows in two forms, both gated by EnemyInReach. A blow given only a type just
 * deals damage; one carried by an execution also plays the sound and starts a routine that shows
 * the punch effect at the end of the frame. That effect takes its place from the attack's data and
 * its rotation from the striking limb's bone. The bones come from the Animator, read at Start and
 * again whenever a model is set, or from the IK solver when GetFromFullBodyIK is called.
 */
#include "Scripts/Combat/Melee/PlayerMeleeAttack.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton/FullBodyIK.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Combat/Melee/AttackExecution.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Enemy/Character/CharacterModelSetter.h"

namespace varnel {
namespace {

/// A blow with a knockback of its own; the executions use the standard one.
constexpr float kTypedBlowKnockback = 0.1f;

// None has no pair here, so refilling never gives it a bone.
constexpr std::array<std::pair<AttackingLimb, HumanBone>, 4> kLimbBones{{
    {AttackingLimb::LeftHand, HumanBone::LeftHand},
    {AttackingLimb::RightHand, HumanBone::RightHand},
    {AttackingLimb::LeftFoot, HumanBone::LeftFoot},
    {AttackingLimb::RightFoot, HumanBone::RightFoot},
}};

// Fills the same map as the bones above, so whichever source was read last wins.
constexpr std::array<std::pair<AttackingLimb, FullBodyEffector>, 4> kLimbEffectors{{
    {AttackingLimb::LeftHand, FullBodyEffector::LeftHand},
    {AttackingLimb::RightHand, FullBodyEffector::RightHand},
    {AttackingLimb::LeftFoot, FullBodyEffector::LeftFoot},
    {AttackingLimb::RightFoot, FullBodyEffector::RightFoot},
}};

} // namespace

VARNEL_REGISTER(PlayerMeleeAttack)

void PlayerMeleeAttack::Awake() {
    // A new model brings other bones, so the limbs are read again each time one is set.
    if (const Handle<CharacterModelSetter> setter = GetComponent<CharacterModelSetter>())
        setter->OnModelSet.Subscribe(this, [this] { GetFromAnimator(); });
}

void PlayerMeleeAttack::Start() {
    AttackLayer = LayerMask::Of(Layer::Named("Enemy"));
    GetFromAnimator();
}

void PlayerMeleeAttack::GetFromAnimator() {
    const Handle<Animator> animator = GetComponent<Animator>();
    // Without an Animator the limbs keep whatever they held before.
    if (!animator)
        return;
    for (const auto& [limb, bone] : kLimbBones)
        _attackingLimbs[limb] = animator->GetBone(bone);
}

void PlayerMeleeAttack::GetFromFullBodyIK() {
    const Handle<FullBodyIK> solver = GetComponent<FullBodyIK>();
    if (!solver)
        return;
    for (const auto& [limb, effector] : kLimbEffectors)
        _attackingLimbs[limb] = solver->Bone(effector);
}

Handle<SceneObject> PlayerMeleeAttack::EnemyInReach() const {
    const Handle<SceneObject> enemy = _underAttackEnemy ? _underAttackEnemy->Value() : nullptr;
    if (!enemy) {
        Log::Warning("_underAttackEnemy is null");
        return nullptr;
    }
    const Vec3 offset = Utility::AsXZOnlyV3(enemy->Position() - Owner().Position());
    // Comparing squares spares a root. With a reach of 1.5 the limit is 2.25: an enemy 1 m ahead
    // and 1 m aside gives 2 and is hit, and one at exactly 1.5 m still counts.
    if (SquaredLength(offset) > _attackableDist * _attackableDist) {
        Log::Info("Outside attackable dist!");
        return nullptr;
    }
    return enemy;
}

void PlayerMeleeAttack::Attack(AttackType attackType) {
    const Handle<SceneObject> enemy = EnemyInReach();
    if (!enemy)
        return;
    // A target without CharacterBase is passed over silently, and this form plays neither sound
    // nor effect.
    if (const Handle<CharacterBase> damagable = enemy->GetComponent<CharacterBase>())
        damagable->TakeDamage(_damage, Owner().Forward(), attackType, kTypedBlowKnockback, 0, true);
}

void PlayerMeleeAttack::Attack(AttackExecution& attackExecution) {
    const Handle<SceneObject> enemy = EnemyInReach();
    if (!enemy)
        return;
    // Must precede TakeDamage, which is given the execution and no separate damage figure.
    attackExecution.Damage = _damage;
    if (const Handle<CharacterBase> damagable = enemy->GetComponent<CharacterBase>())
        damagable->TakeDamage(attackExecution);
    else
        Log::Warning("{} doesnt have IDamagable attached", enemy->Name());
    // Heard for any enemy in reach, even one that has no CharacterBase to take the damage.
    AudioManager::Instance().PlayPunchSound();

    const std::optional<AttackConfiguration>& configuration = attackExecution.AttackConfiguration();
    const AttackingLimb limb = configuration ? configuration->AttackingLimb : AttackingLimb::None;
    // Reached after the damage and the sound, so a phase without a limb, or an execution without a
    // configuration, loses only the effect.
    if (limb == AttackingLimb::None) {
        Log::Error("Attacking limb is None for {}",
                   configuration ? configuration->Name : attackExecution.Owner().Name());
        return;
    }
    const Vec3 localPosition =
        attackExecution.CombatAttackData ? attackExecution.CombatAttackData->AttackLocalPosition() : kZero;
    // The pose of this frame is not laid out yet; the limb is where it strikes once the frame is done.
    StartRoutine(SpawnPunchFXAtEndOfFrame(limb, localPosition));
}

// Both arguments are taken by value, so after the wait the routine does not need the execution
// they came from.
Routine PlayerMeleeAttack::SpawnPunchFXAtEndOfFrame(AttackingLimb limb, Vec3 localPosition) {
    co_await EndOfFrame();
    SpawnPunchFX(limb, localPosition);
}

void PlayerMeleeAttack::SpawnPunchFX(AttackingLimb limb, Vec3 localPosition) {
    // The point is in the attacker's space: with the player at (3, 0, 0), unrotated and unscaled,
    // a local (0, 1, 1) becomes (3, 1, 1). It is worked out after the wait, so it follows any
    // movement made during the frame.
    const Vec3 position = Owner().TransformPoint(localPosition);
    const Handle<SceneObject>* bone = _attackingLimbs.Find(limb);
    // A limb with no entry, or whose bone is absent, falls back to the player's own rotation.
    const Quat rotation = bone && *bone ? (*bone)->Rotation() : Owner().Rotation();
    Log::Info("Spawning FX_Punch at limb: {}, Position: {}, Rotation: {}", EnumName(limb), position,
              EulerAngles(rotation));
    // A reference into the map, so assigning it below keeps the effect for the limb's next blow.
    // If spawning fails the entry stays empty and the next blow tries again.
    Handle<ParticleSystem>& effect = m_attackingLimbsFX[limb];
    if (!effect) {
        const Handle<SceneObject> spawned =
            GameAssetDatabase::Instance().SpawnAsset(MyAssetID::FX_Punch, position, rotation);
        if (!spawned)
            return;
        effect = spawned->GetComponent<ParticleSystem>();
        if (!effect)
            return;
    }
    // A reused effect still stands where its last blow left it, so it is moved before playing.
    effect->Owner().SetPosition(position);
    effect->Owner().SetRotation(rotation);
    effect->Play();
    Log::Info("Spawned FX_Punch at limb: {}, Local Position: {}", EnumName(limb), localPosition);
}

void PlayerMeleeAttack::SpawnPunchFXAtAttackPoint(const AttackExecution& attackExecution) const {
    const Vec3 point = attackExecution.CurrentPoint();
    Log::Info("Spawning FX_Punch at attack point: {}", point);
    // A new object on every call, turned like the player rather than like a limb, and never
    // entered in the limb map.
    const Handle<SceneObject> spawned =
        GameAssetDatabase::Instance().SpawnAsset(MyAssetID::FX_Punch, point, Owner().Rotation());
    if (const Handle<ParticleSystem> effect = spawned ? spawned->GetComponent<ParticleSystem>() : nullptr)
        effect->Play();
}

Handle<ParticleSystem> PlayerMeleeAttack::LimbEffect(AttackingLimb limb) const {
    // Find adds no entry for a limb that has not struck. The result is also null when the limb's
    // effect could not be spawned.
    const Handle<ParticleSystem>* effect = m_attackingLimbsFX.Find(limb);
    return effect ? *effect : nullptr;
}

} // namespace varnel
