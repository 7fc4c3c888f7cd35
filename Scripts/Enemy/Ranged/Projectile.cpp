/*
 * Carries a shot forward frame by frame and ends it by a hit or by its age. Update sweeps first,
 * then either deals the damage and calls OnHit, or advances and checks the time; the subclass
 * decides what ending means. A bullet hands itself back to the shared pool in both cases.
 */
#include "Scripts/Enemy/Ranged/Projectile.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Combat/Health/IDamagable.h"
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Enemy/Ranged/BulletPool.h"

namespace varnel {
namespace {

constexpr float kKnockback = 0.25f;

IDamagable* DamagableOn(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (auto* damagable = dynamic_cast<IDamagable*>(component.get()))
            return damagable;
    return nullptr;
}

} // namespace

VARNEL_REGISTER(Projectile)
VARNEL_REGISTER(BulletProjectile)

void Projectile::OnEnable() {
    // Runs at each enabling, so a shot switched off and on again gets its full lifetime.
    m_startTime = Time::Now();
}

// The sweep covers the way from where the shot stands to where it will stand, so that nothing thin slips between
// two frames, however long they are.
void Projectile::Update() {
    // At 20 metres a second a frame of 0.05 s sweeps 1 metre. A step of zero skips the sweep and
    // keeps the last hit.
    const float travel = speed * Time::Delta();
    if (travel > 0) {
        m_hit = Physics::SphereCast(Owner().Position(), radius, Owner().Forward(), travel,
                                    GameConfiguration::Instance().DamagableLayerMask, Triggers::Ignore);
        if (m_hit) {
            Damage(*m_hit);
            OnHit();
            // Leaving here keeps a shot from ending twice in one frame, by the hit and by its age.
            return;
        }
        Owner().SetPosition(Owner().Position() + Owner().Forward() * travel);
    }
    if (Time::Now() - m_startTime >= LifeTime())
        OnTimeOut();
}

void Projectile::Damage(const RaycastHit& hit) const {
    if (!hit.collider)
        return;
    if (IDamagable* target = DamagableOn(hit.collider->Owner()))
        target->TakeDamage(damage, Owner().Forward(), AttackType::AttackFromFront, kKnockback, 0, true);
}

void BulletProjectile::OnHit() {
    BulletPool& pool = BulletPool::Instance();
    pool.StoreToPool(*this);
    pool.EmitHitEffect(Owner().Position());
}

void BulletProjectile::OnTimeOut() {
    BulletPool::Instance().StoreToPool(*this);
}

} // namespace varnel
