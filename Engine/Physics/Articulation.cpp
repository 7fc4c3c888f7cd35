#include "Engine/Physics/Articulation.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Physics/CollisionScene.h"

#include <stdexcept>

namespace varnel {
namespace {

/// How far around the parts the world's obstacles are copied in: further than a limp body slides after a blow.
constexpr float kObstacleReach = 8;
/// A falling limb keeps much of its speed; a turning one loses most of it, as muscles and clothes would take it.
constexpr float kLinearDamping = 0.05f;
constexpr float kAngularDamping = 0.85f;
constexpr float kFriction = 0.8f;
/// Below these speeds for this long a body rests, and costs nothing until it is pushed.
constexpr float kRestingSpeed = 0.4f;
constexpr float kRestingTurn = 0.8f;
constexpr float kSecondsBeforeRest = 0.6f;
constexpr int kPooledContacts = 128;

void Validate(std::span<const ArticulationPart> parts) {
    if (parts.empty())
        throw std::invalid_argument("an articulation needs a part");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ArticulationPart& part = parts[i];
        if (part.parent && *part.parent >= i)
            throw std::invalid_argument(
                fmt::format("part {} hangs from part {}, which does not come before it", i, *part.parent));
        // NOLINTNEXTLINE(readability-simplify-boolean-expr): the negation also refuses NaN
        if (!(Length(part.end - part.start) > 0 && part.radius > 0 && part.mass > 0))
            throw std::invalid_argument(fmt::format("part {} has no length, radius or mass", i));
    }
}

/// A part's frame at the start: at its middle, its y axis along it.
btTransform StartFrame(const ArticulationPart& part) {
    return ToBullet((part.start + part.end) * 0.5f, FromToRotation(kUp, Normalized(part.end - part.start)));
}

} // namespace

struct Articulation::Bodies {
    btDefaultCollisionConfiguration configuration{PooledContacts(kPooledContacts)};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<BulletShape>> obstacleShapes;
    std::vector<std::unique_ptr<btCollisionObject>> obstacles;
    std::vector<std::unique_ptr<btCapsuleShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> parts;
    std::vector<std::unique_ptr<btConeTwistConstraint>> joints;

    Bodies() { world.setGravity(ToBullet(Physics::Gravity())); }
    ~Bodies() {
        for (const auto& joint : joints)
            world.removeConstraint(joint.get());
        for (const auto& part : parts)
            world.removeRigidBody(part.get());
        for (const auto& obstacle : obstacles)
            world.removeCollisionObject(obstacle.get());
        Service<CollisionScene>().Forget(world);
    }
    Bodies(const Bodies&) = delete;
    Bodies& operator=(const Bodies&) = delete;

    void AddObstaclesAround(std::span<const ArticulationPart> from);
    void AddPart(const ArticulationPart& part, Vec3 velocity);
    void Join(const ArticulationPart& part, btRigidBody& parent, btRigidBody& child);
};

/// Copies of the obstacles near the parts, in the articulation's own small world: stepping it then never walks the
/// city's thousands of colliders.
void Articulation::Bodies::AddObstaclesAround(std::span<const ArticulationPart> from) {
    Bounds reach{from.front().start};
    for (const ArticulationPart& part : from) {
        reach.Encapsulate(part.start);
        reach.Encapsulate(part.end);
    }
    reach.size += Vec3(kObstacleReach * 2);
    const ColliderFilter filter{PhysicsSettings::Current().ragdollObstacles, Triggers::Ignore};
    for (const NearbyCollider& nearby : Service<CollisionScene>().Near(reach, filter)) {
        const Volume& volume = nearby.proxy->volume;
        auto& shape = obstacleShapes.emplace_back(std::make_unique<BulletShape>(volume));
        auto& obstacle = obstacles.emplace_back(std::make_unique<btCollisionObject>());
        obstacle->setCollisionShape(&shape->Get());
        obstacle->setWorldTransform(ToBullet(volume.center, volume.rotation));
        obstacle->setFriction(kFriction);
        world.addCollisionObject(obstacle.get(), kColliderGroup, kLimbGroup);
    }
}

void Articulation::Bodies::AddPart(const ArticulationPart& part, Vec3 velocity) {
    const float length = Length(part.end - part.start);
    const float between = std::max(0.0f, length - 2 * part.radius);
    auto& shape = shapes.emplace_back(std::make_unique<btCapsuleShape>(part.radius, between));
    btVector3 inertia;
    shape->calculateLocalInertia(part.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(part.mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform = StartFrame(part);
    info.m_linearDamping = kLinearDamping;
    info.m_angularDamping = kAngularDamping;
    info.m_friction = kFriction;
    info.m_linearSleepingThreshold = kRestingSpeed;
    info.m_angularSleepingThreshold = kRestingTurn;
    auto& body = parts.emplace_back(std::make_unique<btRigidBody>(info));
    body->setLinearVelocity(ToBullet(velocity));
    body->setDeactivationTime(kSecondsBeforeRest);
    // Thin limbs thrown hard would otherwise pass through a kerb in one step.
    body->setCcdMotionThreshold(part.radius);
    body->setCcdSweptSphereRadius(part.radius * 0.8f);
    world.addRigidBody(body.get(), kLimbGroup, kColliderGroup);
}

/// A cone about the child's starting direction at the joint, with a little twist.
void Articulation::Bodies::Join(const ArticulationPart& part, btRigidBody& parent, btRigidBody& child) {
    const btTransform joint = ToBullet(part.start, FromToRotation(kRight, Normalized(part.end - part.start)));
    auto& constraint = joints.emplace_back(std::make_unique<btConeTwistConstraint>(
        parent, child, parent.getWorldTransform().inverse() * joint, child.getWorldTransform().inverse() * joint));
    constraint->setLimit(part.swingLimit, part.swingLimit, part.twistLimit);
    world.addConstraint(constraint.get(), true);
}

Articulation::Articulation(std::span<const ArticulationPart> parts, Vec3 velocity)
    : _bodies(std::make_unique<Bodies>()) {
    Validate(parts);
    _bodies->AddObstaclesAround(parts);
    for (const ArticulationPart& part : parts) {
        _bodies->AddPart(part, velocity);
        if (part.parent)
            _bodies->Join(part, *_bodies->parts.at(*part.parent), *_bodies->parts.back());
    }
    Service<CollisionScene>().Step(_bodies->world);
}

Articulation::~Articulation() = default;

Transform Articulation::PartPose(std::size_t part) const {
    const btTransform& pose = _bodies->parts.at(part)->getWorldTransform();
    return {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
}

void Articulation::AddImpulse(std::size_t part, Vec3 impulse) {
    btRigidBody& body = *_bodies->parts.at(part);
    body.activate(true);
    body.applyCentralImpulse(ToBullet(impulse));
}

} // namespace varnel
