#pragma once

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"

namespace varnel {

/// Something shot that flies straight along its facing at a fixed speed. Each frame it sweeps a sphere over the whole
/// of the way it is about to travel, against the layers of GameConfiguration's DamagableLayerMask (walls among them):
/// whatever it meets first takes its damage (when damageable) and ends the flight, where it stood at the start of
/// that sweep. Otherwise it moves on, and ends unhit after LifeTime seconds. It moves by game time, so it stands
/// still in a pause.
class Projectile : public Component {
public:
    /// Metres a second.
    float speed = 20;
    /// Metres.
    float radius = 0.25f;
    float damage = 0;

    /// Seconds of flight before a shot that met nothing ends.
    [[nodiscard]] static constexpr float LifeTime() { return 2; }
    void SetDamage(float newDamage) { damage = newDamage; }
    /// The last sweep's hit.
    [[nodiscard]] const std::optional<RaycastHit>& LastHit() const { return m_hit; }

protected:
    virtual void OnHit() = 0;
    virtual void OnTimeOut() = 0;
    void OnEnable() override;

private:
    void Update() override;
    void Damage(const RaycastHit& hit) const;

    float m_startTime = 0;
    std::optional<RaycastHit> m_hit;

    VARNEL_CLASS(Projectile, Component, speed, radius, damage)
};

/// A bullet of the BulletPool: it goes back to the pool when its flight ends, leaving a hit effect when it hit.
class BulletProjectile : public Projectile {
protected:
    void OnHit() override;
    void OnTimeOut() override;

    VARNEL_CLASS(BulletProjectile, Projectile)
};

} // namespace varnel
