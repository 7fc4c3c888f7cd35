#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics/CollisionScene.h"
#include "Engine/Physics/Simulation.h"

namespace varnel {
namespace {

/// A script that moves a body further than this at once is placing it, and the way there is not shown.
constexpr float kTeleportDistance = 5;
constexpr float kLeastMass = 0.0001f;
constexpr float kTopSpeed = 500;
constexpr float kShortestStride = 0.02f;
/// Enough for a corner of two walls and a floor.
constexpr int kPushesPerStride = 4;
/// Surfaces whose normal rises more than this are ridden over rather than run into.
constexpr float kKerbNormalHeight = 0.3f;
constexpr std::size_t kExpectedContacts = 8;

bool Touches(std::span<const Contact> contacts, const Handle<Collider>& collider) {
    return std::ranges::find(contacts, collider, &Contact::collider) != contacts.end();
}

struct Obstruction {
    Penetration penetration;
    Collider* collider = nullptr;
};

// Resolving the deepest first keeps a body from tripping over the seam between two floor slabs.
Obstruction DeepestObstruction(const Volume& volume, std::span<const NearbyCollider> nearby, const SceneObject& self) {
    Obstruction deepest;
    for (const NearbyCollider& candidate : nearby) {
        if (candidate.proxy->collider.Owner().IsWithin(self))
            continue;
        const std::optional<Penetration> penetration = Service<CollisionScene>().Penetrate(volume, *candidate.proxy);
        if (penetration && penetration->depth > deepest.penetration.depth)
            deepest = {*penetration, &candidate.proxy->collider};
    }
    return deepest;
}

} // namespace

VARNEL_REGISTER(Rigidbody)

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (IsFinite(velocity))
        _velocity = velocity;
    else
        Log::Error("{} was given a velocity that is not finite", Name());
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(isKinematic, kinematic) == kinematic || !kinematic)
        return;
    _pendingVelocityChange = kZero;
    // The script takes over from where it sees the body, not from where the simulation had got to.
    if (!Time::IsInPhysicsStep())
        RestAtObjectPose();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!IsFinite(force))
        return Log::Error("{} was given a force that is not finite", Name());
    if (isKinematic)
        return;
    if (mode == ForceMode::Force || mode == ForceMode::Impulse)
        force /= std::max(mass, kLeastMass);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        force *= Time::kFixedDelta;
    _pendingVelocityChange += force;
}

void Rigidbody::OnEnable() {
    RestAtObjectPose();
    _contacts.reserve(kExpectedContacts);
    _earlierContacts.reserve(kExpectedContacts);
    if (!std::exchange(_isListed, true))
        Service<Simulation>().Add(*this);
}

// What scripts did to the shown position is done to both simulated ones, so the part of the last step that was not
// shown yet is neither lost nor repeated. A body that was stopped or teleported has no such part: it stays put.
void Rigidbody::ReturnToSimulatedPose() {
    const Pose written = ObjectPose();
    if (written.rotation != _shown.rotation)
        _previous.rotation = _current.rotation = written.rotation;

    if (const Vec3 shift = written.position - _shown.position; shift != kZero) {
        const bool isStopped = !isKinematic && _velocity * FreeAxes() == kZero;
        if (isStopped || _previous.position == _current.position || Length(shift) > kTeleportDistance) {
            _previous.position = _current.position = written.position;
        } else {
            _previous.position += shift;
            _current.position += shift;
        }
    }
    if (_current != written)
        Owner().SetPositionAndRotation(_current.position, _current.rotation);
}

void Rigidbody::Step() {
    _previous = Distance(Position(), _current.position) > kTeleportDistance ? ObjectPose() : _current;
    std::swap(_contacts, _earlierContacts);
    _contacts.clear();
    if (!isKinematic) {
        Accelerate();
        Move();
    }
    _current = ObjectPose();
}

void Rigidbody::AnnounceContacts() {
    for (const Contact& contact : _contacts)
        if (contact.collider && !Touches(_earlierContacts, contact.collider))
            onCollisionEnter.RaiseGuarded(contact);
}

void Rigidbody::ShowInterpolatedPose(float fraction) {
    if (!interpolate || Distance(Position(), _current.position) > kTeleportDistance)
        return RestAtObjectPose();
    _current = ObjectPose();
    if (_previous.position != _current.position)
        Owner().SetPosition(Lerp(_previous.position, _current.position, fraction));
    if (_previous.rotation != _current.rotation)
        Owner().SetRotation(Lerp(_previous.rotation, _current.rotation, fraction));
    _shown = ObjectPose();
}

void Rigidbody::Accelerate() {
    _velocity += std::exchange(_pendingVelocityChange, kZero);
    if (useGravity)
        _velocity += Physics::Gravity() * Time::kFixedDelta;
    _velocity = ClampLength(_velocity * FreeAxes() * Clamp01(1 - linearDamping * Time::kFixedDelta), kTopSpeed);
}

void Rigidbody::Move() {
    if (constraints.rotation)
        _angularVelocity = kZero;
    if (HasDirection(_angularVelocity))
        Owner().SetRotation(AngleAxis(Degrees(Length(_angularVelocity)) * Time::kFixedDelta, _angularVelocity) *
                            Owner().Rotation());
    if (FreeAxes() == kZero)
        return;
    const Handle<Collider> collider = SolidCollider();
    Owner().SetPosition(Position() + (collider ? Slide(*collider) : _velocity * Time::kFixedDelta));
}

// Advances in strides too short for the volume's core to reach a surface, and steps out of obstacles after each.
// Returns the displacement.
Vec3 Rigidbody::Slide(const Collider& collider) {
    Volume volume = collider.GetVolume();
    const Vec3 start = volume.center;
    const float reach = Length(_velocity) * Time::kFixedDelta;
    const float thickness =
        volume.radius + std::min({volume.halfExtents.x, volume.halfExtents.y, volume.halfExtents.z});
    const int strides = 1 + static_cast<int>(reach / std::max(thickness / 2, kShortestStride));

    Bounds region = volume.GetBounds();
    region.size += 2 * (reach + thickness);
    const ColliderFilter solids{PhysicsSettings::Current().CollidingWith(Owner().GetLayer()), Triggers::Ignore};
    const std::span<const NearbyCollider> nearby = Service<CollisionScene>().Near(region, solids);

    Vec3 moved = kZero;
    for (int stride = 0; stride < strides; ++stride) {
        moved += _velocity * (Time::kFixedDelta / static_cast<float>(strides));
        for (int push = 0; push < kPushesPerStride; ++push) {
            constexpr float kNegligibleDepth = 0.0002f;
            volume.center = start + moved;
            const auto [penetration, obstacle] = DeepestObstruction(volume, nearby, Owner());
            if (penetration.depth < kNegligibleDepth)
                break;
            moved += penetration.normal * FreeAxes() * penetration.depth;
            Deflect(penetration.normal);
            if (!Touches(_contacts, obstacle))
                _contacts.push_back({obstacle, penetration.point, penetration.normal});
        }
    }
    return moved;
}

void Rigidbody::Deflect(Vec3 normal) {
    const Vec3 deflected = _velocity - normal * std::min(0.0f, Dot(_velocity, normal));
    // A kerb lifts a runner onto it; as a ramp it would throw them into the air.
    const float highestRise = std::max(0.0f, _velocity.y);
    if (normal.y > kKerbNormalHeight && deflected.y > highestRise)
        _velocity.y = highestRise;
    else
        _velocity = deflected * FreeAxes();
}

Handle<Collider> Rigidbody::SolidCollider() {
    const auto isSolid = [](const Collider* collider) {
        return collider && collider->IsActiveAndEnabled() && !collider->isTrigger;
    };
    if (isSolid(_collider.Get()))
        return _collider;
    for (const auto& component : Owner().Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); isSolid(collider))
            return _collider = collider;
    return nullptr;
}

Vec3 Rigidbody::FreeAxes() const {
    return Vec3(!constraints.positionX, !constraints.positionY, !constraints.positionZ);
}

} // namespace varnel
