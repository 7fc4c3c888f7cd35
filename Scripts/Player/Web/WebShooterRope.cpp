/*
 * Each frame the spring steps once, and its value scales a spiral laid over the straight line from
 * the wrist to a far end that chases the attach point. The line's point count doubles as the
 * state: zero means nothing is drawn, and only from there does a grapple kick the spring. Stop
 * returns to that state.
 */
#include "Scripts/Player/Web/WebShooterRope.h"

#include "Engine/Loop/Time.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/SceneObject.h"

#include <numbers>

namespace varnel {
namespace {

/// The share of the remaining way that the line's far end closes per second.
constexpr float kFlightRate = 12;

} // namespace

VARNEL_REGISTER(WebShooterRope)

void Spring::Update(float deltaTime) {
    // With strength 100, damper 10, target 0, value 0 and velocity 15, a step of 0.02 s gives
    // force -150, velocity 12 and value 0.24.
    const float force = strength * (target - value) - damper * velocity;
    velocity += force * deltaTime;
    value += velocity * deltaTime;
}

void WebShooterRope::Stop(LineRenderer& line) {
    // Keeps the far end at the wrist between grapples, so that the next line flies out from there
    // and not from the last attach point.
    currentGrapplePosition = grapplingGun->Owner().Position();
    spring.Reset();
    if (line.PositionCount() > 0)
        line.SetPositionCount(0);
}

void WebShooterRope::DrawRope() {
    const Handle<LineRenderer> line = lr();
    if (!line)
        return;
    if (!grapplingGun->IsGrappling()) {
        Stop(*line);
        return;
    }
    const int segments = std::max(quality, 1);
    // Tested before the count is set below, which ends the zero state; later frames must not kick
    // the spring again.
    if (line->PositionCount() == 0)
        spring.SetVelocity(velocity);
    if (line->PositionCount() != segments + 1)
        line->SetPositionCount(segments + 1);
    const float dt = Time::Delta();
    spring.SetDamper(damper);
    spring.SetStrength(strength);
    spring.Update(dt);

    const Vec3 attachPoint = grapplingGun->AttachPoint();
    const Vec3 wrist = grapplingGun->Owner().Position();
    const Quat frame = LookRotation(Normalized(attachPoint - wrist));
    const Vec3 up = frame * kUp;
    const Vec3 right = frame * kRight;
    // At 60 frames per second this closes a fifth of the remaining way. From a frame of 1/12 s on,
    // the clamp lands the end exactly on the attach point instead of beyond it.
    currentGrapplePosition = Lerp(currentGrapplePosition, attachPoint, std::clamp(dt * kFlightRate, 0.0f, 1.0f));
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float amplitude = affectCurve.Evaluate(t) * spring.Value() * waveHeight;
        // At the wrist the sine is 0 but the cosine is 1, so the line starts on the wrist only
        // where the curve is 0 there or the spring is at rest.
        const float phase = t * waveCount * std::numbers::pi_v<float>;
        const Vec3 wave = up * (amplitude * std::sin(phase)) + right * (amplitude * std::cos(phase));
        line->SetPosition(i, Lerp(wrist, currentGrapplePosition, t) + wave);
    }
}

} // namespace varnel
