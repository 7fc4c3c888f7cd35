/*
 * Fires a gun's shots, flashes its muzzle and stretches its laser line between two points. A shot
 * goes through sound, flash and projectile in that order, and both kinds of projectile leave from
 * the same point. The flash object is hidden at the start, after its one frame and on disabling.
 */
#include "Scripts/Enemy/Ranged/FirearmWeapon.h"

#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Enemy/Ranged/BulletPool.h"

namespace varnel {

VARNEL_REGISTER(Weapon)
VARNEL_REGISTER(FirearmWeapon)

void LaserScope::SetLaserSight(Vec3 source, Vec3 forward, float distance) const {
    SetLaserSight(source, source + forward * distance);
}

void LaserScope::SetLaserSight(Vec3 source, Vec3 target) const {
    if (!_laserLine)
        return;
    _laserLine->SetPositionCount(2);
    _laserLine->SetPosition(0, source);
    _laserLine->SetPosition(1, target);
}

void FirearmWeapon::Start() {
    HideFlash();
}

// The weapon can be switched off while the flash is lit, so it is put out here too.
void FirearmWeapon::OnDisable() {
    HideFlash();
}

void FirearmWeapon::HideFlash() const {
    if (muzzleFire)
        muzzleFire->SetActive(false);
}

void FirearmWeapon::Fire() {
    const SceneObject& from = MuzzleOrSelf();
    if (AttackSound != SoundName::None)
        AudioManager::Instance().Play(AttackSound, Owner().Position());
    GenerateMuzzleFire();
    const Vec3 start = from.Position() + from.Forward();
    // `Damage` is handed only to the pooled bullet; a custom projectile is created without it.
    if (_customProjectileTemplate) {
        Instantiate(_customProjectileTemplate->Root(), start, from.Rotation());
        return;
    }
    BulletPool::Instance().Spawn(start, from.Rotation(), Damage);
}

void FirearmWeapon::GenerateMuzzleFire() {
    if (muzzleFire)
        StartRoutine(MuzzleFireRoutine());
}

Routine FirearmWeapon::MuzzleFireRoutine() {
    muzzleFire->SetActive(true);
    co_await NextFrame();
    HideFlash();
}

} // namespace varnel
