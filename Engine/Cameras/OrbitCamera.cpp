#include "Engine/Cameras/OrbitCamera.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Physics.h"

namespace varnel {
namespace {

constexpr float kReferenceFrame = 1.0f / 60;
/// A target that gets this far away was teleported, and the camera jumps with it.
constexpr float kTeleportDistance = 40;
constexpr float kSecondsToBackOut = 1.2f;
/// Shorter ways from the aim point to the orbit are not worth checking.
constexpr float kSmallestWay = 0.001f;
/// Walls met on the way back from the target are slid along this many times.
constexpr int kSlides = 2;
/// A point stood off from a wall is a little further from it than the clearance, so that a sweep from there does not
/// start touching it.
constexpr float kStandOffShare = 1.05f;
constexpr float kSkin = 0.005f;
constexpr std::size_t kMostObstaclesStoodOffFrom = 4;
/// The least share of a look that leans along the heading.
constexpr float kLeastLean = 0.3f;

/// The share of a gap that closes in `seconds`, when all but a hundredth of it closes in `dampingTime`.
float Damp(float dampingTime, float seconds) {
    return dampingTime > 0 ? 1 - std::pow(0.01f, seconds / dampingTime) : 1;
}

} // namespace

VARNEL_REGISTER(OrbitCamera)

float CameraAxis::Advance(float seconds) {
    if (seconds <= 0)
        return 0;
    const float wanted = inputValue * maxSpeed * kReferenceFrame / seconds;
    speed =
        Lerp(speed, wanted, Damp(std::abs(wanted) > std::abs(speed) ? accelerationTime : decelerationTime, seconds));
    return speed * seconds;
}

void OrbitCamera::Compose() {
    if (!follow || orbits.size() != kOrbitCount)
        return VirtualCamera::Compose();
    const float seconds = Time::Delta();
    Steer(seconds);
    const Orbit orbit = CurrentOrbit();
    Trail(orbit, seconds);

    const Vec3 wanted = *_pivot + Euler(0, Heading(), 0) * Vec3(0, orbit.height, -orbit.radius);
    const Vec3 aim = *Focus();
    const Vec3 placed = AvoidObstacles(aim, wanted, seconds);
    Owner().SetPosition(placed);
    Owner().LookAlong(Look(aim, placed, wanted));
}

// From over the target's head the view still leans the way the camera is heading, which is where the player's forward
// sends the target: straight down, it would lean whichever way the camera had been pushed off a wall.
Vec3 OrbitCamera::Look(Vec3 aim, Vec3 placed, Vec3 wanted) const {
    Vec3 look = aim - (HasDirection(aim - placed) ? placed : wanted);
    const Vec3 ahead = Euler(0, Heading(), 0) * kForward;
    const float lean = Dot(Vec3(look.x, 0, look.z), ahead);
    if (const float least = kLeastLean * Length(look); lean < least)
        look += ahead * (least - lean);
    return look;
}

std::optional<Vec3> OrbitCamera::Focus() const {
    if (const std::optional<Vec3> aim = AimPoint(); aim || !follow)
        return aim;
    return follow->Position() + lookAtOffset;
}

void OrbitCamera::OnLoaded(ContentReader& reader) {
    if (orbits.size() != kOrbitCount)
        reader.Error("orbits", "expected three: top, middle and bottom");
}

void OrbitCamera::Steer(float seconds) {
    if (const float request = std::exchange(horizontalAxis.value, 0.0f); request != 0) {
        _turnRate = request / Time::kFixedDelta;
        _turnTimeLeft = Time::kFixedDelta;
    }
    const float requestedTurn = _turnTimeLeft > 0 ? _turnRate * seconds : 0;
    _turnTimeLeft = std::max(0.0f, _turnTimeLeft - seconds);
    _heading = Repeat(Heading() + requestedTurn + horizontalAxis.Advance(seconds), kFullTurn);
    verticalAxis.value = Clamp01(verticalAxis.value + verticalAxis.Advance(seconds));
}

// The place is on the parabola through the three rings, so that the camera passes the middle one without a kink.
Orbit OrbitCamera::CurrentOrbit() const {
    const Orbit &top = orbits[0], &middle = orbits[1], &bottom = orbits[2];
    const float t = 2 * verticalAxis.value - 1;
    const auto blend = [&](float Orbit::* field) {
        return middle.*field * (1 - t * t) + top.*field * t * (t + 1) / 2 + bottom.*field * t * (t - 1) / 2;
    };
    return {blend(&Orbit::height), blend(&Orbit::radius),
            Lerp(middle.damping, (t > 0 ? top : bottom).damping, std::abs(t))};
}

void OrbitCamera::Trail(const Orbit& orbit, float seconds) {
    const Vec3 target = follow->Position();
    if (!_pivot || Distance(*_pivot, target) > kTeleportDistance) {
        _pivot = target;
        _reach = 1;
    }
    const Quat facing = Euler(0, Heading(), 0);
    const Vec3 share{Damp(orbit.damping.x, seconds), Damp(orbit.damping.y, seconds), Damp(orbit.damping.z, seconds)};
    const Vec3 step = Inverse(facing) * (target - *_pivot) * share;
    *_pivot += facing * step;
    if (bindingMode == BindingMode::LazyFollow && orbit.radius > 0)
        *_heading += Degrees(std::atan2(step.x, orbit.radius));
}

// Comes in at once, so that no frame is drawn from inside a wall, and backs out gently.
Vec3 OrbitCamera::AvoidObstacles(Vec3 aim, Vec3 wanted, float seconds) {
    const Vec3 origin = StandOff(aim);
    const float length = Distance(origin, wanted);
    if (length <= kSmallestWay)
        return wanted;
    const float nearest = std::min(nearestDistance, length);
    const Vec3 reached = ClearPlace(origin, wanted, nearest);
    const float allowed = Progress(Distance(origin, reached), length);
    // Backing out starts no nearer than the nearest distance, which a way that has just turned would pass through.
    const float least = std::min(allowed, Progress(nearest, length));
    _reach = std::clamp(Lerp(_reach, allowed, Damp(kSecondsToBackOut, seconds)), least, allowed);
    return origin + Normalized(reached - origin) * (_reach * length);
}

Vec3 OrbitCamera::ClearPlace(Vec3 origin, Vec3 wanted, float nearest) const {
    Vec3 reached = Sweep(origin, wanted, kSlides);
    // A slide round a corner may end where the target cannot be seen.
    if (Physics::Linecast(origin, reached, obstacleLayers, Triggers::Ignore))
        reached = Sweep(origin, wanted, 0);
    // Squeezed between the target and what stands behind it, the camera rises over the target rather than enter it.
    if (Distance(reached, wanted) > kSmallestWay && Distance(origin, reached) < nearest) {
        if (const Vec3 above = Sweep(origin, origin + kUp * nearest, 0);
            Distance(origin, above) > Distance(origin, reached))
            return above;
    }
    return reached;
}

// A wall within the clearance of the aim point would otherwise be missed by the sweep, which starts touching it.
Vec3 OrbitCamera::StandOff(Vec3 point) const {
    std::array<Handle<Collider>, kMostObstaclesStoodOffFrom> near;
    const int count = Physics::OverlapSphere(point, obstacleClearance, near, obstacleLayers, Triggers::Ignore);
    for (const Handle<Collider>& obstacle : std::span(near).first(static_cast<std::size_t>(count))) {
        const Vec3 surface = obstacle->ClosestPoint(point);
        if (const Vec3 away = point - surface; HasDirection(away))
            point = surface + Normalized(away) * (obstacleClearance * kStandOffShare);
    }
    return point;
}

// What blocks the way is slid along rather than stopped at, so that a wall beside or behind the target moves the
// camera along it, or up it, instead of into the target.
Vec3 OrbitCamera::Sweep(Vec3 from, Vec3 to, int slides) const {
    for (int leg = 0;; ++leg) {
        const Vec3 way = to - from;
        const std::optional<RaycastHit> hit =
            Physics::SphereCast(from, obstacleClearance, way, Length(way), obstacleLayers, Triggers::Ignore);
        if (!hit)
            return to;
        // Off the surface by a hair, so that the next leg starts clear of it rather than touching.
        from += Normalized(way) * hit->distance + hit->normal * kSkin;
        if (leg == slides)
            return from;
        const Vec3 rest = to - from;
        to = from + rest - hit->normal * Dot(rest, hit->normal);
    }
}

} // namespace varnel
