/*
 * Moves projectiles over the ground and fires them. TigerAttackShooter creates a copy and sets its
 * velocity; the copy's own Start then begins the slowing and the timed destruction. FixedUpdate
 * holds the height until SlowDown sets `stopped`. TigerAttack replaces both Start and FixedUpdate
 * to make ground following optional, and adds the detaching and eroding routines.
 */
#include "Scripts/Development/Effects/GroundSlash.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/Time.h"
#include "Engine/Loop/Waits.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {
namespace {

constexpr std::string_view kFire = "<Mouse>/leftButton";
constexpr std::string_view kErode = "_Erode";
constexpr float kRayStartAbove = 1;

Routine DestroyAfter(Handle<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    if (object)
        object->Destroy();
}

void SetHeight(SceneObject& object, float height) {
    Vec3 position = object.Position();
    position.y = height;
    object.SetPosition(position);
}

void SetErode(SkinnedMeshRenderer& renderer, float amount) {
    renderer.OwnMaterial().SetFloat(kErode, amount);
}

} // namespace

VARNEL_REGISTER(GroundSlash)
VARNEL_REGISTER(TigerAttack)
VARNEL_REGISTER(TigerAttackShooter)

void GroundSlash::Start() {
    StartSliding(true);
}

void GroundSlash::StartSliding(bool snapToGround) {
    if (snapToGround)
        SetHeight(Owner(), 0);
    if (!rb)
        rb = GetComponent<Rigidbody>();
    // Without a body SlowDown does not run, so `stopped` is not set and the object follows the
    // ground until it is destroyed.
    if (rb)
        StartRoutine(SlowDown());
    else
        Log::Warning("{}: no rigid body to slow down", Name());
    StartRoutine(DestroyAfter(Owner(), destroyDelay));
}

void GroundSlash::FixedUpdate() {
    if (!stopped)
        FollowGround();
}

void GroundSlash::FollowGround() const {
    const std::optional<RaycastHit> hit =
        Physics::Raycast(Owner().Position() + kUp * kRayStartAbove, -Owner().Up(), detectingDistance);
    SetHeight(Owner(), hit ? hit->point.y : 0);
}

// Each step scales the velocity left by the step before, so the slowing compounds: at a rate of
// 0.01, a speed of 30 goes to 30, 29.7, then about 29.1. The share needs some 100 steps, about ten
// seconds, to run out, so the default destroyDelay of 5 comes first. The rate must be above 0 for
// the loop to end.
Routine GroundSlash::SlowDown() {
    float share = 1;
    while (share > 0) {
        co_await Seconds(kSlowDownStep);
        if (rb)
            rb->SetVelocity(rb->Velocity() * std::clamp(share, 0.0f, 1.0f));
        share -= slowDownRate;
    }
    stopped = true;
}

void TigerAttack::Start() {
    // Used in place of GroundSlash::Start, which would snap a floating slash to the ground as
    // well.
    StartSliding(followGround);
    StartRoutine(Detach());
    StartRoutine(Erode());
}

void TigerAttack::FixedUpdate() {
    if (followGround && !stopped)
        FollowGround();
}

Routine TigerAttack::Detach() {
    co_await Seconds(objectsToDetachDelay);
    for (const Handle<SceneObject>& object : objectsToDetach)
        if (object) {
            // Taken out of the hierarchy first, so that destroying the slash does not take the
            // object along. The same delay then runs again: with 2, it is detached at 2 s and
            // destroyed at about 4 s.
            object->SetParent(nullptr);
            varnel::StartRoutine(*object, DestroyAfter(object, objectsToDetachDelay));
        }
}

// The renderers erode one after another, as the waits sit inside the inner loop. At 0.06 a step
// the way from 1 takes 17 steps and ends at about -0.02; at 0.03 the way back takes 34 and ends at
// about 1.02. Each handle is tested again after a wait, and both rates must be above 0 for the
// loops to end.
Routine TigerAttack::Erode() {
    for (const Handle<SkinnedMeshRenderer>& renderer : objectsToErode)
        for (float amount = 1; amount > 0 && renderer;) {
            amount -= erodeInRate;
            SetErode(*renderer, amount);
            co_await Seconds(erodeRefreshRate);
        }
    co_await Seconds(erodeAwayDelay);
    for (const Handle<SkinnedMeshRenderer>& renderer : objectsToErode)
        for (float amount = 0; amount < 1 && renderer;) {
            amount += erodeOutRate;
            SetErode(*renderer, amount);
            co_await Seconds(erodeRefreshRate);
        }
}

void TigerAttackShooter::Update() {
    // The rate test also guards the division below; a rate of 4 leaves 0.25 s between shots.
    if (!Input().IsHeld(kFire) || Time::Now() < timeToFire || fireRate <= 0)
        return;
    timeToFire = Time::Now() + 1 / fireRate;
    Shoot();
}

void TigerAttackShooter::Shoot() {
    if (!projectile || !firePoint)
        return;
    Vec3 velocityAxis = Owner().Forward();
    if (cam) {
        destination = cam->ViewportPointToRay({0.5f, 0.5f}).At(kAimDistance);
    } else {
        Log::Info("B");
        velocityAxis = firePoint->Forward();
        destination = firePoint->Position() + velocityAxis * kAimDistance;
    }
    SceneObject& shot = Instantiate(*projectile, firePoint->Position(), Quat(1, 0, 0, 0));
    Vec3 aim = destination - shot.Position();
    // Dropping the height difference leaves a turn about the vertical only. The aim sets where the
    // shot faces, while its flight follows velocityAxis.
    if (rotateOnlyY)
        aim.y = 0;
    shot.LookAlong(aim);
    tigerAttackScript = shot.GetComponent<TigerAttack>();
    const float shotSpeed = tigerAttackScript ? tigerAttackScript->speed : 0;
    if (const Handle<Rigidbody> body = shot.GetComponent<Rigidbody>())
        body->SetVelocity(velocityAxis * shotSpeed);
}

} // namespace varnel
