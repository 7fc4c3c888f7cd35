/*
 * Answers casts and overlaps with Bullet's trees and narrow tests. Changed colliders wait in a
 * queue until Cast or Near calls ApplyChanges, which refreshes their proxies in the tree of their
 * layer; Overlap gets there through Near. A question then walks the trees of the layers it wants,
 * and Cast and Overlap run finer tests on what the walk meets. The walks share one node stack, and
 * Near and Overlap share one result buffer. Penetrate touches neither and applies no changes, so
 * it may be called while going through a returned span.
 */
#include "Engine/Physics/CollisionScene.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace varnel {
namespace {

/// Bullet rounds a box's edges by its margin.
constexpr double kBoxMargin = 0.001;
constexpr std::size_t kExpectedResults = 256;

/// Narrows one of Bullet's closest-hit collectors to the colliders that a cast may hit.
template <class Collector>
struct FilteredCast : Collector {
    FilteredCast(const btVector3& from, const btVector3& to, float castRadius, ColliderFilter castFilter)
        : Collector(from, to), origin(FromBullet(from)), radius(castRadius), filter(castFilter) {}

    /// Of the layers walked, those the filter passes and that do not hold the start.
    [[nodiscard]] bool Wants(const ColliderProxy& proxy) const {
        // A sphere of radius 0.5 that starts 0.3 from a wall passes through it, and one that
        // starts 0.6 away can hit it. For a ray the radius is 0, so any positive distance will do.
        return filter.Passes(proxy.collider) && proxy.volume.DistanceTo(origin) > radius;
    }

    [[nodiscard]] RaycastHit Hit(const btCollisionObject& object, float length) const {
        // The downcast holds because Cast hands Bullet nothing but proxies.
        const auto& proxy = static_cast<const ColliderProxy&>(object);
        const Vec3 point = FromBullet(this->m_hitPointWorld);
        // A ray's own normal is only an estimate, and walls are run along theirs.
        const Vec3 normal = radius > 0 ? Normalized(FromBullet(this->m_hitNormalWorld)) : proxy.volume.NormalAt(point);
        // The fraction is a share of the whole cast: 0.25 of a cast 40 long is a distance of 10.
        return {point, normal, static_cast<float>(this->m_closestHitFraction * length),
                Handle<Collider>::FromId(proxy.collider.Id())};
    }

    Vec3 origin;
    float radius;
    ColliderFilter filter;
};

/// Hands each proxy of the walked leaves to `visit`.
template <class Visit>
struct ProxyVisitor : btDbvt::ICollide {
    explicit ProxyVisitor(Visit action) : visit(std::move(action)) {}
    // PlaceInLayer stores the proxy's own address as the leaf's data, so the cast back from void*
    // is exact.
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<ColliderProxy*>(leaf->data)); }
    Visit visit;
};

/// Collects the leaves of one layer's index that pass the filter.
struct NearbyCollector : btDbvt::ICollide {
    NearbyCollector(std::vector<NearbyCollider>& results, const ColliderFilter& wanted)
        : found(results), filter(wanted) {}

    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const ColliderProxy*>(leaf->data);
        if (filter.Passes(proxy->collider))
            found.push_back({proxy});
    }

    std::vector<NearbyCollider>& found;
    const ColliderFilter& filter;
};

} // namespace

/// A segment as Bullet's broadphase walks a tree along it: the inverse of its direction, the signs of that, and its
/// length. A swept shape widens each node by the shape's bounds about the segment's start.
struct CollisionScene::Segment {
    Segment(const btVector3& start, const btVector3& end, const btVector3& shapeMin, const btVector3& shapeMax)
        : from(start), to(end), sweepMin(shapeMin), sweepMax(shapeMax) {
        const btVector3 along = end - start;
        // A segment without length cannot be normalized, so it gets a zero direction and length 0.
        // One from the origin to (0, 0, -4) has direction (0, 0, -1), an inverse of (large, large,
        // -1), signs 0, 0, 1 and length 4.
        const btVector3 direction = along.fuzzyZero() ? btVector3(0, 0, 0) : along.normalized();
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] = direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
            signs[axis] = inverse[axis] < 0;
        }
        length = direction.dot(along);
    }

    btVector3 from;
    btVector3 to;
    btVector3 sweepMin;
    btVector3 sweepMax;
    btVector3 inverse;
    std::array<unsigned int, 3> signs{};
    btScalar length = 0;
};

/// Adds its lifetime to the total, once somebody has asked for one.
class CollisionScene::Stopwatch {
public:
    explicit Stopwatch(CollisionScene& scene) : _total(scene._timeSpent) {
        // The clock is not read until TimeSpent has filled the total. Two stopwatches alive at
        // once would count the same time twice, so Cast and Near start theirs after ApplyChanges
        // has returned.
        if (_total)
            _start = std::chrono::steady_clock::now();
    }
    ~Stopwatch() {
        if (_total)
            *_total += std::chrono::steady_clock::now() - _start;
    }

private:
    std::optional<std::chrono::nanoseconds>& _total;
    std::chrono::steady_clock::time_point _start;
};

void BulletShape::Set(const Volume& volume) {
    if (volume.radius <= 0) {
        // Bullet keeps a box's half extents less the margin, which must not turn negative: a flat
        // box of 2, 0, 2 is built as 2, 0.001, 2.
        _shape = &_storage.emplace<btBoxShape>(ToBullet(glm::max(volume.halfExtents, Vec3(kBoxMargin))));
        _shape->setMargin(kBoxMargin);
    } else if (volume.halfExtents.y > 0) {
        // Bullet takes the height between the centres of the two caps: radius 0.5 and a half
        // extent of 0.5 give 1 here, and 2 from tip to tip.
        _shape = &_storage.emplace<btCapsuleShape>(volume.radius, 2 * volume.halfExtents.y);
    } else {
        _shape = &_storage.emplace<btSphereShape>(volume.radius);
    }
}

bool ColliderFilter::Passes(const Collider& collider) const {
    // Triggers are judged by `triggers` and solid colliders by `isTriggerOnly`, so a filter that
    // sets both to exclude passes nothing.
    if (collider.isTrigger ? triggers == Triggers::Ignore : isTriggerOnly)
        return false;
    return !exceptOwner || &collider.Owner() != exceptOwner;
}

CollisionScene::CollisionScene() {
    _found.reserve(kExpectedResults);
}

void CollisionScene::ApplyChanges() {
    if (_stale.empty())
        return;
    const Stopwatch stopwatch(*this);
    int added = 0;
    for (const Handle<Collider>& collider : _stale) {
        if (!collider)
            continue;
        // Cleared before the check below, so that a collider that is switched off does not stay
        // marked after its entry has left the queue.
        collider->_isStale = false;
        if (collider->IsActiveAndEnabled())
            added += Update(*collider) ? 1 : 0;
    }
    _stale.clear();

    // A city inserted street by street makes a lopsided tree.
    constexpr int kBulkInsertion = 200;
    constexpr int kLeavesPerCluster = 8;
    // Only arrivals count, as moved colliders keep their leaves: 200 leave the trees as they are,
    // 201 rebuild those of all layers. Bullet reuses the leaf nodes in a rebuild, so each proxy's
    // `layerLeaf` stays valid.
    if (added > kBulkInsertion) {
        for (btDbvt& tree : _layerTrees)
            tree.optimizeTopDown(kLeavesPerCluster);
    }
}

bool CollisionScene::Update(Collider& collider) {
    const Volume volume = collider.GetVolume();
    // Bounds that are not finite would spoil the tree's comparisons. A collider already in the
    // scene keeps its last good place, and a new one stays out until a later change brings it back
    // here.
    if (!IsFinite(volume.center))
        return false;
    const bool isNew = !collider._proxy;
    if (isNew)
        collider._proxy = std::make_unique<ColliderProxy>(collider);

    ColliderProxy& proxy = *collider._proxy;
    proxy.volume = volume;
    proxy.layer = collider.Owner().GetLayer();
    proxy.shape.Set(volume);
    // Set destroys the former shape and may build one of another type, so Bullet's pointer is
    // renewed each time. Shape and transform must both be in place before PlaceInLayer asks for
    // the bounds.
    proxy.setCollisionShape(&proxy.shape.Get());
    proxy.setWorldTransform(ToBullet(volume.center, volume.rotation));
    PlaceInLayer(proxy, isNew);
    return isNew;
}

// The bounds are those a Bullet world keeps: the shape's own on arrival, widened by the contact threshold once moved.
void CollisionScene::PlaceInLayer(ColliderProxy& proxy, bool isNew) {
    btVector3 lowest;
    btVector3 highest;
    proxy.getCollisionShape()->getAabb(proxy.getWorldTransform(), lowest, highest);
    if (!isNew) {
        // With Bullet's default threshold of 0.02, a sphere of radius 0.5 arrives with bounds
        // reaching 0.5 from its centre and has 0.52 after its first update.
        const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
        lowest -= threshold;
        highest += threshold;
    }
    btDbvtVolume bounds = btDbvtVolume::FromMM(lowest, highest);
    btDbvt& tree = _layerTrees.at(static_cast<std::size_t>(proxy.layer.index));
    if (proxy.layerLeaf && proxy.layerTree == &tree) {
        tree.update(proxy.layerLeaf, bounds);
        return;
    }
    // A leaf can be removed only from the tree that holds it, so this must come before `layerTree`
    // is overwritten. For a new proxy it does nothing.
    proxy.LeaveLayer();
    proxy.layerTree = &tree;
    proxy.layerLeaf = tree.insert(bounds, &proxy);
}

// Bullet's own narrow tests, on the proxies of the wanted layers only.
std::optional<RaycastHit> CollisionScene::Cast(const Ray& ray, float radius, float length, ColliderFilter filter) {
    ApplyChanges();
    const Stopwatch stopwatch(*this);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = from + ToBullet(ray.direction) * length;
    const btQuaternion& unturned = btQuaternion::getIdentity();
    const btTransform start(unturned, from);
    const btTransform end(unturned, to);
    if (radius <= 0) {
        FilteredCast<btCollisionWorld::ClosestRayResultCallback> cast(from, to, 0, filter);
        WalkAlong({from, to, btVector3(0, 0, 0), btVector3(0, 0, 0)}, filter.layers, [&](ColliderProxy& proxy) {
            // The fraction starts at 1 and shrinks with each nearer hit, so the order in which the
            // tree yields proxies does not matter. At 0 nothing can be nearer, and the remaining
            // tests are skipped.
            if (cast.m_closestHitFraction > 0 && cast.Wants(proxy))
                btCollisionWorld::rayTestSingle(start, end, &proxy, proxy.getCollisionShape(),
                                                proxy.getWorldTransform(), cast);
        });
        return cast.hasHit() ? std::optional(cast.Hit(*cast.m_collisionObject, length)) : std::nullopt;
    }
    FilteredCast<btCollisionWorld::ClosestConvexResultCallback> cast(from, to, radius, filter);
    const btSphereShape sphere(radius);
    btVector3 sphereMin;
    btVector3 sphereMax;
    // Taken about the origin, these bounds run from -0.5 to 0.5 on each axis for a radius of 0.5.
    // The walk widens every node by them and can then treat the sphere as a plain segment.
    sphere.getAabb(btTransform(unturned), sphereMin, sphereMax);
    WalkAlong({from, to, sphereMin, sphereMax}, filter.layers, [&](ColliderProxy& proxy) {
        if (cast.m_closestHitFraction > 0 && cast.Wants(proxy))
            btCollisionWorld::objectQuerySingle(&sphere, start, end, &proxy, proxy.getCollisionShape(),
                                                proxy.getWorldTransform(), cast, 0);
    });
    return cast.hasHit() ? std::optional(cast.Hit(*cast.m_hitCollisionObject, length)) : std::nullopt;
}

// `visit` must not start another walk, as both would use `_walk` for the nodes still to be opened.
// The signs are copied because Bullet takes them through a pointer to non-const.
template <class Visit>
void CollisionScene::WalkAlong(const Segment& segment, LayerMask layers, Visit visit) {
    ProxyVisitor<Visit> visitor(std::move(visit));
    auto signs = segment.signs;
    for (int layer = 0; layer < Layer::kCount; ++layer) {
        const btDbvt& tree = _layerTrees.at(static_cast<std::size_t>(layer));
        if (layers.Contains(Layer{layer}) && tree.m_root)
            tree.rayTestInternal(tree.m_root, segment.from, segment.to, segment.inverse, signs.data(), segment.length,
                                 segment.sweepMin, segment.sweepMax, _walk, visitor);
    }
}

// Compares bounds with bounds only, so a result need not touch anything inside them. Each
// `distance` stays 0 here; Overlap fills it in.
std::span<const NearbyCollider> CollisionScene::Near(const Bounds& bounds, ColliderFilter filter) {
    ApplyChanges();
    const Stopwatch stopwatch(*this);
    _found.clear();
    NearbyCollector collector(_found, filter);
    const btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(bounds.Min()), ToBullet(bounds.Max()));
    for (int layer = 0; layer < Layer::kCount; ++layer) {
        const btDbvt& tree = _layerTrees.at(static_cast<std::size_t>(layer));
        if (filter.layers.Contains(Layer{layer}) && tree.m_root)
            tree.collideTVNoStackAlloc(tree.m_root, volume, _walk, collector);
    }
    return _found;
}

std::span<const NearbyCollider> CollisionScene::Overlap(const Volume& volume, ColliderFilter filter) {
    std::ignore = Near(volume.GetBounds(), filter);
    for (NearbyCollider& nearby : _found)
        nearby.distance = nearby.proxy->volume.DistanceTo(volume.center);
    std::erase_if(_found, [&](const NearbyCollider& nearby) {
        // For a sphere the distance settles it: with radius 0.5 a collider 0.4 away stays and one
        // 0.6 away goes. Written as a negation, the test also drops a distance that is not a
        // number.
        if (volume.halfExtents == kZero)
            return !(nearby.distance <= volume.radius);
        // A box or capsule that holds the collider's centre surely overlaps it, which saves the
        // costlier Penetrate.
        return volume.DistanceTo(nearby.proxy->volume.center) > 0 && !Penetrate(volume, *nearby.proxy);
    });
    // Ties go by place, so that the order does not depend on the tree's history. The places are read only for ties,
    // which keeps a large trigger's sort from visiting every proxy at each comparison.
    std::ranges::sort(_found, [](const NearbyCollider& first, const NearbyCollider& second) {
        if (first.distance < second.distance || second.distance < first.distance)
            return first.distance < second.distance;
        const Vec3 one = first.proxy->volume.center;
        const Vec3 other = second.proxy->volume.center;
        return std::tuple(one.x, one.y, one.z) < std::tuple(other.x, other.y, other.z);
    });
    return _found;
}

std::optional<Penetration> CollisionScene::Penetrate(const Volume& volume, const ColliderProxy& obstacle) {
    // The sum is the radius of a sphere around the whole volume. A box with half extents 3, 4, 0
    // reaches 5 at most, so an obstacle 6 from its centre needs no exact test.
    if (obstacle.volume.DistanceTo(volume.center) > Length(volume.halfExtents) + volume.radius)
        return std::nullopt;
    const Stopwatch stopwatch(*this);
    const BulletShape shape(volume);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(volume.center, volume.rotation);
    input.m_transformB = obstacle.getWorldTransform();
    btPointCollector closest;
    // The volume goes in as A and the obstacle as B. Bullet's normal lies on B and points towards
    // A, so swapping them would push the volume deeper in.
    btGjkPairDetector(&shape.Get(), &obstacle.shape.Get(), &simplex, &depthSolver)
        .getClosestPoints(input, closest, nullptr);
    // Bullet reports overlap as a negative distance: -0.03 becomes a depth of 0.03, while mere
    // touching, at 0, is no penetration.
    if (!closest.m_hasResult || closest.m_distance >= 0)
        return std::nullopt;
    return Penetration{FromBullet(closest.m_pointInWorld), FromBullet(closest.m_normalOnBInWorld),
                       static_cast<float>(-closest.m_distance)};
}

void CollisionScene::StepDynamics(float seconds) {
    if (_dynamics.empty())
        return;
    const Stopwatch stopwatch(*this);
    // With 0 substeps Bullet advances once by exactly `seconds`, rather than saving up time for
    // fixed steps of its own. The list holds plain pointers, so a world must be forgotten before
    // it is destroyed.
    for (btDiscreteDynamicsWorld* dynamics : _dynamics)
        dynamics->stepSimulation(seconds, 0);
}

std::chrono::nanoseconds CollisionScene::TimeSpent() {
    // The first call returns 0 and starts the counting.
    if (!_timeSpent)
        _timeSpent.emplace(0);
    return *_timeSpent;
}

} // namespace varnel
