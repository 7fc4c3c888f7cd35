#pragma once

#include "Engine/Physics/Volume.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {

class Rigidbody;
struct ColliderProxy;

/// A shape that queries find and bodies run into, on its object's layer. It follows its object, and costs nothing
/// while that stands still. After changing a field of a running collider, call NoteShapeChanged.
class Collider : public Component {
public:
    /// In the object's space.
    Vec3 center = kZero;
    /// A trigger stops nothing.
    bool isTrigger = false;

    Collider();
    ~Collider() override;

    [[nodiscard]] virtual Volume GetVolume() const = 0;
    [[nodiscard]] Bounds GetBounds() const { return GetVolume().GetBounds(); }
    /// The point itself when it is inside.
    [[nodiscard]] Vec3 ClosestPoint(Vec3 point) const { return GetVolume().ClosestPoint(point); }
    /// The body on this object or its nearest ancestor that has one.
    [[nodiscard]] Handle<Rigidbody> AttachedRigidbody() const;
    void NoteShapeChanged();

    /// Raised in the physics step with the other collider, when either of the two is a trigger and their layers
    /// collide. Neither needs a body. A collider that is switched off or destroyed leaves unannounced.
    [[nodiscard]] Event<Collider&>& OnTriggerEnter();
    [[nodiscard]] Event<Collider&>& OnTriggerExit();

private:
    friend class CollisionScene;
    friend class Simulation;

    struct TriggerWatch {
        Event<Collider&> entered;
        Event<Collider&> exited;
        std::vector<Handle<Collider>> inside;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { NoteShapeChanged(); }
    TriggerWatch& Watch();

    std::unique_ptr<ColliderProxy> _proxy;
    std::unique_ptr<TriggerWatch> _watch;
    bool _isStale = false;

    VARNEL_CLASS(Collider, Component, center, isTrigger)
};

class BoxCollider : public Collider {
public:
    Vec3 size = kOne;

    [[nodiscard]] Volume GetVolume() const override;

    VARNEL_CLASS(BoxCollider, Collider, size)
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    [[nodiscard]] Volume GetVolume() const override;

    VARNEL_CLASS(SphereCollider, Collider, radius)
};

/// Along its object's y axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;

    [[nodiscard]] Volume GetVolume() const override;

    VARNEL_CLASS(CapsuleCollider, Collider, radius, height)
};

} // namespace varnel
