/*
 * Holds one target and turns the object towards it a little each frame. SetTarget admits a target
 * by range alone, but Update also demands the aim angle, so one set from behind is dropped at the
 * next update. Range and angle are measured from the object, the aim direction from the muzzle.
 */
#include "Scripts/Enemy/Ranged/WeaponTargeting.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Gizmos.h"

namespace varnel {

VARNEL_REGISTER(WeaponTargeting)

// An authored target is taken as if it were set now.
void WeaponTargeting::Start() {
    const Handle<SceneObject> authored = currentTarget;
    // Emptied before SetTarget judges it, so that an authored target out of range does not stay in
    // the field.
    currentTarget = nullptr;
    if (authored)
        SetTarget(authored);
}

void WeaponTargeting::SetTarget(Handle<SceneObject> target) {
    if (!target) {
        ClearTarget();
        return;
    }
    if (Distance(Owner().Position(), target->Position()) > maxRange)
        return;
    currentTarget = target;
    lastKnownTargetPosition = target->Position();
    hasTarget = true;
}

void WeaponTargeting::ClearTarget() {
    currentTarget = nullptr;
    hasTarget = false;
}

bool WeaponTargeting::IsTargetValid() const {
    if (!currentTarget)
        return false;
    const Vec3 offset = currentTarget->Position() - Owner().Position();
    return Length(offset) <= maxRange && Angle(Owner().Forward(), offset) <= maxAimAngle;
}

void WeaponTargeting::Update() {
    if (!hasTarget)
        return;
    if (!IsTargetValid()) {
        ClearTarget();
        return;
    }
    lastKnownTargetPosition = currentTarget->Position();
    const Vec3 aim = lastKnownTargetPosition - Muzzle().Position();
    if (!HasDirection(aim))
        return;
    // At a speed of 5, a frame of 0.02 s turns a tenth of the remaining way; the clamp keeps a
    // long frame from turning past the target.
    const float share = std::clamp(Time::Delta() * aimSpeed, 0.0f, 1.0f);
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(Normalized(aim)), share));
    if (debugDraw)
        Gizmos::DrawLine(Muzzle().Position(), lastKnownTargetPosition, Colors::kRed);
}

bool WeaponTargeting::HasLineOfSight() const {
    if (!currentTarget)
        return false;
    const Vec3 from = Muzzle().Position();
    const std::optional<RaycastHit> hit =
        Physics::Raycast(from, currentTarget->Position() - from, maxRange, targetLayers, Triggers::Ignore);
    // Only a collider on the target object itself counts; one on a child of it has another owner.
    return hit && hit->collider && hit->collider->Owner().Id() == currentTarget->Id();
}

} // namespace varnel
