#pragma once

#include "Engine/Math/Curve.h"
#include "Scripts/Player/Web/WebShooter.h"

namespace varnel {

/// A damped spring towards `target`, stepped by semi-implicit Euler: the new velocity moves the value.
struct Spring {
    float strength = 0;
    float damper = 0;
    float target = 0;
    float velocity = 0;
    float value = 0;

    void Update(float deltaTime);
    void Reset() { velocity = value = 0; }
    void SetValue(float newValue) { value = newValue; }
    void SetTarget(float newTarget) { target = newTarget; }
    void SetDamper(float newDamper) { damper = newDamper; }
    void SetStrength(float newStrength) { strength = newStrength; }
    void SetVelocity(float newVelocity) { velocity = newVelocity; }
    [[nodiscard]] float Value() const { return value; }
};

/// Draws the line of one launcher after animation, every frame: it flies out from the wrist towards the attach point
/// with a wave that swells and dies away, and is straight once settled. Drawing allocates nothing; the line's point
/// count changes only when a line is first drawn or removed.
class WebShooterRope : public Component {
public:
    [[nodiscard]] Handle<LineRenderer> lr() const { return grapplingGun ? grapplingGun->Line() : nullptr; }
    [[nodiscard]] Vec3 CurrentGrapplePosition() const { return currentGrapplePosition; }
    [[nodiscard]] const Spring& WaveSpring() const { return spring; }

    void DrawRope();

private:
    void LateUpdate() override { DrawRope(); }
    void Stop(LineRenderer& line);

    Handle<WebShooter> grapplingGun;
    /// Segments of the line; at least 1.
    int quality = 1;
    float damper = 0;
    float strength = 0;
    /// The spring's velocity when a line is first drawn.
    float velocity = 0;
    /// Half-waves along the line.
    float waveCount = 0;
    /// Metres, at a spring value of 1.
    float waveHeight = 0;
    /// The wave's scale from the wrist (0) to the far end (1).
    Curve affectCurve;

    Spring spring;
    Vec3 currentGrapplePosition;

    VARNEL_CLASS(WebShooterRope, Component, grapplingGun, quality, damper, strength, velocity, waveCount, waveHeight,
                 affectCurve)
};

} // namespace varnel
