#include "Scripts/Enemy/Combat/EnemyMeleeAttack.h"

#include "Scripts/Combat/Health/IDamagable.h"
#include "Scripts/Combat/Melee/MeleeAttackAnimationEvents.h"
#include "Scripts/Core/Utilities/Utility.h"

namespace varnel {
namespace {

/// The reach of a blow, squared metres on the ground.
constexpr float kSquaredReach = 4.25f;
/// Facings closer than this, in degrees, put the enemy at the player's back.
constexpr float kBackAttackAngle = 60;
constexpr float kKnockback = 0.25f;
constexpr float kBlowDamage = 10;

} // namespace

VARNEL_REGISTER(EnemyMeleeAttack)

void EnemyMeleeAttack::Start() {
    if (const Handle<MeleeAttackAnimationEvents> events = GetComponent<MeleeAttackAnimationEvents>())
        events->CombatEventCallback.Subscribe(this, &EnemyMeleeAttack::Attack);
}

bool EnemyMeleeAttack::CheckPlayerInRange() const {
    const Handle<SceneObject> player = _playerTransformVar ? _playerTransformVar->Value() : nullptr;
    if (!player)
        return false;
    const Vec3 offset = player->Position() - Owner().Position();
    if (SquaredLength(Utility::AsXZOnlyV3(offset)) >= kSquaredReach)
        return false;
    return Utility::FlatAngle(offset, Owner().Forward()) <= _angle;
}

// Every route that hears an attack event (this component's own, the attack command, a bot's attack state) passes
// it on here while the event is being relayed; the first is the blow, the rest are the same event heard again. A
// call from outside an event is a blow of its own.
bool EnemyMeleeAttack::IsRepeatOfTheEvent() {
    const Handle<MeleeAttackAnimationEvents> events = GetComponent<MeleeAttackAnimationEvents>();
    const std::uint64_t event = events ? events->EventInProgress() : 0;
    if (event == 0)
        return false;
    if (event == m_lastBlowEvent)
        return true;
    m_lastBlowEvent = event;
    return false;
}

void EnemyMeleeAttack::Attack(AttackType attackType) {
    if (attackType == AttackType::None || IsRepeatOfTheEvent() || !CheckPlayerInRange())
        return;
    SceneObject& player = *_playerTransformVar->Value();
    IDamagable* target = nullptr;
    for (const auto& component : player.Components()) {
        target = dynamic_cast<IDamagable*>(component.get());
        if (target)
            break;
    }
    if (!target)
        return;
    const bool atBack = Angle(player.Forward(), Owner().Forward()) < kBackAttackAngle;
    target->TakeDamage(kBlowDamage, Owner().Forward(), atBack ? AttackType::AttackFromTheBack : attackType,
                       atBack ? -kKnockback : kKnockback, 0, false);
}

} // namespace varnel
