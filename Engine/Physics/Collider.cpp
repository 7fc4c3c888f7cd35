/*
 * Turns box, sphere and capsule colliders into world-space volumes and tells the collision scene
 * when they change. Trigger events cost nothing until someone asks for them: the first access
 * creates a watch and registers it with the simulation.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/CollisionScene.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/Simulation.h"

namespace varnel {

VARNEL_REGISTER(Collider)
VARNEL_REGISTER(BoxCollider)
VARNEL_REGISTER(SphereCollider)
VARNEL_REGISTER(CapsuleCollider)

Collider::Collider() = default;
Collider::~Collider() = default;

Handle<Rigidbody> Collider::AttachedRigidbody() const {
    return Owner().GetComponentInParent<Rigidbody>();
}

void Collider::NoteShapeChanged() {
    // The exchange queues a collider once, however often it changes while stale. A disabled one
    // can be skipped, because OnEnable calls this again.
    if (IsActiveAndEnabled() && !std::exchange(_isStale, true))
        Service<CollisionScene>().UpdateLater(*this);
}

Event<Collider&>& Collider::OnTriggerEnter() {
    return Watch().entered;
}

Event<Collider&>& Collider::OnTriggerExit() {
    return Watch().exited;
}

void Collider::OnEnable() {
    Service<Simulation>();
    NoteShapeChanged();
}

void Collider::OnDisable() {
    _proxy.reset();
    // The watch itself stays, so listeners outlast a disable; no exit is raised here for what was
    // inside.
    if (_watch)
        _watch->inside.clear();
}

Collider::TriggerWatch& Collider::Watch() {
    if (!_watch) {
        _watch = std::make_unique<TriggerWatch>();
        Service<Simulation>().Watch(*this);
    }
    return *_watch;
}

Volume BoxCollider::GetVolume() const {
    const Transform& world = Owner().WorldTransform();
    return {world.TransformPoint(center), world.rotation, glm::abs(size * world.scale) / 2.0f};
}

Volume SphereCollider::GetVolume() const {
    const Transform& world = Owner().WorldTransform();
    const Vec3 scale = glm::abs(world.scale);
    // A sphere cannot stretch, so the largest scale wins: radius 0.5 at scale (1, 2, 3) becomes
    // 1.5.
    return {world.TransformPoint(center), world.rotation, kZero, radius * std::max({scale.x, scale.y, scale.z})};
}

Volume CapsuleCollider::GetVolume() const {
    const Transform& world = Owner().WorldTransform();
    const Vec3 scale = glm::abs(world.scale);
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // The height includes both round ends: height 2 and radius 0.5 at scale 1 leave a half core of
    // 0.5. A height below twice the radius gives a sphere.
    const float halfCore = std::max(0.0f, height * scale.y / 2 - worldRadius);
    return {world.TransformPoint(center), world.rotation, kUp * halfCore, worldRadius};
}

} // namespace varnel
