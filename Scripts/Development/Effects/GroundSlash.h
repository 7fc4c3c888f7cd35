#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Template.h"

// Test behaviours of the effect scenes: projectiles that slide along the ground and slow down. Not used by the game.
namespace varnel {

/// Slides along the ground, slowing every 0.1 s by `slowDownRate` of its first speed, and is destroyed after
/// `destroyDelay` seconds. Until it stops it keeps to the height of the ground found just below it, or 0.
class GroundSlash : public Component {
public:
    static constexpr float kSlowDownStep = 0.1f;

    float speed = 30;
    float slowDownRate = 0.01f;
    float detectingDistance = 0.1f;
    float destroyDelay = 5;
    Handle<Rigidbody> rb;
    bool stopped = false;

protected:
    void Start() override;
    void FixedUpdate() override;

    /// The start both kinds share: onto the ground when `snapToGround`, slowing down, gone after `destroyDelay`.
    void StartSliding(bool snapToGround);
    /// Keeps the object at the height of the ground below it.
    void FollowGround() const;
    Routine SlowDown();

    VARNEL_CLASS(GroundSlash, Component, speed, slowDownRate, detectingDistance, destroyDelay, rb, stopped)
};

/// A ground slash that may float (`followGround` off), sheds its `objectsToDetach` into the scene after a delay,
/// and erodes its bodies away and back through their material's "_Erode".
class TigerAttack : public GroundSlash {
public:
    bool followGround = true;
    float objectsToDetachDelay = 2;
    std::vector<Handle<SceneObject>> objectsToDetach;
    float erodeInRate = 0.06f;
    float erodeOutRate = 0.03f;
    float erodeRefreshRate = 0.01f;
    float erodeAwayDelay = 1.25f;
    std::vector<Handle<SkinnedMeshRenderer>> objectsToErode;

private:
    void Start() override;
    void FixedUpdate() override;

    Routine Detach();
    Routine Erode();

    VARNEL_CLASS(TigerAttack, GroundSlash, followGround, objectsToDetachDelay, objectsToDetach, erodeInRate,
                 erodeOutRate, erodeRefreshRate, erodeAwayDelay, objectsToErode)
};

/// While the left mouse button is held, fires `fireRate` copies of `projectile` a second from `firePoint` towards
/// what the middle of the camera's view looks at, with its own forward times the copy's speed.
class TigerAttackShooter : public Component {
public:
    static constexpr float kAimDistance = 1000;

    Handle<Camera> cam;
    /// Carries a TigerAttack and a rigid body.
    Handle<Template> projectile;
    Handle<SceneObject> firePoint;
    /// Shots a second.
    float fireRate = 4;
    bool rotateOnlyY = true;
    Vec3 destination;
    float timeToFire = 0;
    Handle<TigerAttack> tigerAttackScript;

private:
    void Update() override;
    void Shoot();

    VARNEL_CLASS(TigerAttackShooter, Component, cam, projectile, firePoint, fireRate, rotateOnlyY, destination,
                 timeToFire, tigerAttackScript)
};

} // namespace varnel
