#pragma once

#include "Engine/Physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <variant>

// Private to this layer: the bridge to Bullet.
namespace varnel {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline Quat FromBullet(const btQuaternion& q) {
    return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}

/// Bullet's collision set-up with room for `contacts` contacts, where its default reserves thousands up front.
inline btDefaultCollisionConstructionInfo PooledContacts(int contacts) {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = contacts;
    return info;
}

/// Bullet's filter groups. It only ever has to pair limbs with what they land on.
enum CollisionGroup { kColliderGroup = 1, kLimbGroup = 2 };

/// A volume's form as Bullet knows it, held by value.
class BulletShape {
public:
    explicit BulletShape(const Volume& volume) { Set(volume); }
    void Set(const Volume& volume);
    [[nodiscard]] btConvexShape& Get() const { return *_shape; }

private:
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape> _storage;
    btConvexShape* _shape = nullptr;
};

/// A running collider's entry in the scene: its form and place as Bullet's narrow tests take them, in the index of its
/// layer, which it leaves when destroyed.
struct ColliderProxy : btCollisionObject {
    explicit ColliderProxy(Collider& owner) : collider(owner) {}
    ~ColliderProxy() override { LeaveLayer(); }
    void LeaveLayer() {
        if (layerLeaf)
            layerTree->remove(std::exchange(layerLeaf, nullptr));
    }

    Collider& collider;
    Volume volume;
    BulletShape shape{volume};
    Layer layer;
    /// Where the proxy stands in the index of its layer: the leaf's data points back at the proxy.
    btDbvt* layerTree = nullptr;
    btDbvtNode* layerLeaf = nullptr;
};

struct ColliderFilter {
    LayerMask layers;
    Triggers triggers = Triggers::Include;
    /// Only triggers pass, which is all that a solid collider watching for triggers can meet.
    bool isTriggerOnly = false;
    /// The colliders of this object never pass: a watch does not meet its own object.
    const SceneObject* exceptOwner = nullptr;

    /// All but the layer, which the index of each layer apart has answered already.
    [[nodiscard]] bool Passes(const Collider& collider) const;
};

struct NearbyCollider {
    const ColliderProxy* proxy = nullptr;
    float distance = 0;
};

/// Moving a volume by `normal * depth` takes it out of an obstacle.
struct Penetration {
    Vec3 point = kZero;
    Vec3 normal = kUp;
    float depth = 0;
};

/// All running colliders, indexed by place. Changes are collected, and applied when the next question comes.
/// Returned spans last until that next question.
class CollisionScene {
public:
    CollisionScene();

    void UpdateLater(Collider& collider) { _stale.push_back(Handle<Collider>::FromId(collider.Id())); }
    void ApplyChanges();

    /// A radius of 0 casts a ray.
    [[nodiscard]] std::optional<RaycastHit> Cast(const Ray& ray, float radius, float length, ColliderFilter filter);
    /// Colliders whose bounds touch `bounds`, in no particular order.
    [[nodiscard]] std::span<const NearbyCollider> Near(const Bounds& bounds, ColliderFilter filter);
    /// Nearest to the volume's centre first.
    [[nodiscard]] std::span<const NearbyCollider> Overlap(const Volume& volume, ColliderFilter filter);
    [[nodiscard]] std::optional<Penetration> Penetrate(const Volume& volume, const ColliderProxy& obstacle);

    /// Small worlds of bodies, such as an articulation's, that step with the physics until they are forgotten.
    void Step(btDiscreteDynamicsWorld& dynamics) { _dynamics.push_back(&dynamics); }
    void Forget(btDiscreteDynamicsWorld& dynamics) { std::erase(_dynamics, &dynamics); }
    void StepDynamics(float seconds);

    [[nodiscard]] std::chrono::nanoseconds TimeSpent();

private:
    class Stopwatch;
    struct Segment;

    /// True when the collider entered the scene.
    bool Update(Collider& collider);
    void PlaceInLayer(ColliderProxy& proxy, bool isNew);
    /// Calls `visit` with each proxy of those layers whose bounds the segment, or the shape swept along it, meets.
    template <class Visit>
    void WalkAlong(const Segment& segment, LayerMask layers, Visit visit);

    /// The colliders of each layer apart, so that a question about a few layers never walks the thousands of
    /// colliders of the others, as the city's buildings would be in one tree of all.
    std::array<btDbvt, Layer::kCount> _layerTrees;
    btNodeStack _walk;

    std::vector<btDiscreteDynamicsWorld*> _dynamics;
    std::vector<Handle<Collider>> _stale;
    std::vector<NearbyCollider> _found;
    std::optional<std::chrono::nanoseconds> _timeSpent;
};

} // namespace varnel
