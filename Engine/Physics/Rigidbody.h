#pragma once

#include "Engine/Physics/Collider.h"

namespace varnel {

enum class ForceMode {
    Force,         ///< Newtons, for the length of the next step.
    Acceleration,  ///< The same, whatever the mass.
    Impulse,       ///< Newton seconds.
    VelocityChange ///< The same, whatever the mass.
};

/// The world axes along and about which the simulation leaves a body alone. Scripts can still move it.
struct RigidbodyConstraints {
    bool positionX = false;
    bool positionY = false;
    bool positionZ = false;
    bool rotation = false;

    [[nodiscard]] static constexpr RigidbodyConstraints None() { return {}; }
    [[nodiscard]] static constexpr RigidbodyConstraints FreezePositionY() { return {.positionY = true}; }
    [[nodiscard]] static constexpr RigidbodyConstraints FreezeRotation() { return {.rotation = true}; }
    [[nodiscard]] static constexpr RigidbodyConstraints FreezeAll() { return {true, true, true, true}; }
    bool operator==(const RigidbodyConstraints&) const = default;

    VARNEL_RECORD(RigidbodyConstraints, positionX, positionY, positionZ, rotation)
};

struct Contact {
    Handle<Collider> collider;
    Vec3 point = kZero;
    Vec3 normal = kUp;
};

/// Moves its object by velocity and forces, and slides it along what the object's first solid collider meets: without
/// friction, bounce or tumbling, and without passing through anything at any speed. It pushes nothing else.
///
/// Inside a physics step the object is at its simulated place; for the rest of the frame it is between the last two.
/// Scripts may move or turn it at any time. What they do in a step is smoothed too, also for a kinematic body.
class Rigidbody : public Component {
public:
    float mass = 1;
    /// The share of the velocity lost per second.
    float linearDamping = 0;
    bool useGravity = true;
    bool interpolate = true;
    RigidbodyConstraints constraints;
    /// Raised in the physics step for each collider that the body did not touch in the step before.
    Event<const Contact&> onCollisionEnter;

    [[nodiscard]] Vec3 Position() const { return Owner().Position(); }
    [[nodiscard]] Vec3 Velocity() const { return _velocity; }
    /// A velocity that is not finite is refused with an error.
    void SetVelocity(Vec3 velocity);
    /// Radians per second about world axes.
    void SetAngularVelocity(Vec3 velocity) { _angularVelocity = velocity; }

    /// A kinematic body moves only by script. It keeps its velocity for when it is let go.
    [[nodiscard]] bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);

    /// Takes effect in the next step, on top of whatever the velocity is by then. A kinematic body ignores it.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

private:
    friend class Simulation;

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kIdentity;
        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;

    void ReturnToSimulatedPose();
    void Step();
    void AnnounceContacts();
    void ShowInterpolatedPose(float fraction);

    void Accelerate();
    void Move();
    Vec3 Slide(const Collider& collider);
    void Deflect(Vec3 normal);
    [[nodiscard]] Handle<Collider> SolidCollider();
    [[nodiscard]] Vec3 FreeAxes() const;
    [[nodiscard]] Pose ObjectPose() const { return {Owner().Position(), Owner().Rotation()}; }
    void RestAtObjectPose() { _previous = _current = _shown = ObjectPose(); }

    bool isKinematic = false;
    Vec3 _velocity = kZero;
    Vec3 _angularVelocity = kZero;
    Vec3 _pendingVelocityChange = kZero;
    Pose _previous;
    Pose _current;
    Pose _shown;
    Handle<Collider> _collider;
    std::vector<Contact> _contacts;
    std::vector<Contact> _earlierContacts;
    bool _isListed = false;

    VARNEL_CLASS(Rigidbody, Component, mass, linearDamping, useGravity, interpolate, constraints, isKinematic)
};

} // namespace varnel
