#pragma once

#include "Engine/Render/LineRenderer.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Enemy/Ranged/Weapon.h"

namespace varnel {

/// A weapon's laser sight: a line of two points that the aiming draws from the muzzle. Without a line it draws
/// nothing.
struct LaserScope {
    Handle<LineRenderer> _laserLine;

    [[nodiscard]] Handle<LineRenderer> LaserLine() const { return _laserLine; }
    /// From `source` along `forward` for `distance` metres.
    void SetLaserSight(Vec3 source, Vec3 forward, float distance) const;
    void SetLaserSight(Vec3 source, Vec3 target) const;

    VARNEL_RECORD(LaserScope, _laserLine)
};

/// A gun. Each shot plays the attack sound, shows the muzzle flash for one frame and sends a pooled bullet (or, with
/// a custom projectile, a new one of that template) from one metre ahead of the muzzle along its facing.
class FirearmWeapon : public Weapon {
public:
    varnel::LaserScope LaserScope;
    /// Seconds between shots of a burst.
    float FireRate = 0.1f;

    [[nodiscard]] Handle<SceneObject> Muzzle() const { return muzzle; }
    void SetMuzzle(Handle<SceneObject> newMuzzle) { muzzle = newMuzzle; }
    /// Without a muzzle the shot leaves from the weapon's own origin.
    [[nodiscard]] const SceneObject& MuzzleOrSelf() const { return muzzle ? *muzzle : Owner(); }

    virtual void Fire();
    /// The flash alone, for animation events.
    void GenerateMuzzleFire();

private:
    void Start() override;
    void OnDisable() override;
    Routine MuzzleFireRoutine();
    void HideFlash() const;

    Handle<SceneObject> muzzleFire;
    Handle<SceneObject> muzzle;
    Handle<Template> _customProjectileTemplate;

    VARNEL_CLASS(FirearmWeapon, Weapon, LaserScope, FireRate, muzzleFire, muzzle, _customProjectileTemplate, Fire,
                 GenerateMuzzleFire)
};

} // namespace varnel
