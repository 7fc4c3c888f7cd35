#include "Engine/Cameras/OrbitCamera.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Physics.h"

namespace varnel {
namespace {

constexpr float kReferenceFrame = 1.0f / 60;
/// A target that gets this far away was teleported, and the camera jumps with it.
constexpr float kTeleportDistance = 40;
constexpr float kSecondsToBackOut = 1.2f;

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
    const Vec3 aim = AimPoint().value_or(follow->Position() + lookAtOffset);
    Owner().SetPosition(AvoidObstacles(aim, wanted, seconds));
    Owner().LookAlong(aim - wanted);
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
    const float length = Distance(aim, wanted);
    float clear = length;
    if (const auto hit =
            Physics::SphereCast(aim, obstacleClearance, wanted - aim, length, obstacleLayers, Triggers::Ignore))
        clear = hit->distance;
    // The sphere ignores a wall that it touches from the start.
    if (const auto hit = Physics::Raycast(aim, wanted - aim, clear, obstacleLayers, Triggers::Ignore))
        clear = std::max(0.0f, hit->distance - obstacleClearance);

    const float allowed = Progress(clear, length);
    _reach = std::min(allowed, Lerp(_reach, allowed, Damp(kSecondsToBackOut, seconds)));
    return Lerp(aim, wanted, _reach);
}

} // namespace varnel
