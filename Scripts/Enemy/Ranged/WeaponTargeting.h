#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Component.h"

namespace varnel {

/// Turns its object, a turret, to keep a target in its sights: each frame it follows a target that is within
/// `maxRange` metres and `maxAimAngle` degrees of its facing, and drops one that is not. It looks for no target of its
/// own; one is authored or set.
class WeaponTargeting : public Component {
public:
    /// Clears the target when given none; ignores a target beyond `maxRange`, keeping the one it has.
    void SetTarget(Handle<SceneObject> target);
    void ClearTarget();
    /// A ray from the muzzle towards the target, up to `maxRange` on `targetLayers`, meets the target first.
    [[nodiscard]] bool HasLineOfSight() const;
    [[nodiscard]] Handle<SceneObject> GetCurrentTarget() const { return currentTarget; }
    /// Where the target stood when it was last in sight.
    [[nodiscard]] Vec3 GetLastKnownTargetPosition() const { return lastKnownTargetPosition; }

    /// The aim comes from here; the object itself without one.
    Handle<SceneObject> weaponMuzzle;
    /// Metres.
    float maxRange = 100;
    LayerMask targetLayers;
    /// Draws a red line from the muzzle to the target while following it.
    bool debugDraw = false;
    /// How fast the aim follows, a share of the way per second.
    float aimSpeed = 5;
    /// Degrees either side of the facing.
    float maxAimAngle = 60;

private:
    void Start() override;
    void Update() override;
    [[nodiscard]] bool IsTargetValid() const;
    [[nodiscard]] const SceneObject& Muzzle() const { return weaponMuzzle ? *weaponMuzzle : Owner(); }

    Handle<SceneObject> currentTarget;
    Vec3 lastKnownTargetPosition = kZero;
    bool hasTarget = false;

    VARNEL_CLASS(WeaponTargeting, Component, weaponMuzzle, maxRange, targetLayers, debugDraw, aimSpeed, maxAimAngle,
                 currentTarget, SetTarget, ClearTarget, HasLineOfSight)
};

} // namespace varnel
