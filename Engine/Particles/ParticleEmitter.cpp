/*
 * Draws a random start point and a flight direction for one new particle, in the effect's space
 * before its scale is applied.
 */
#include "Engine/Particles/ParticleEmitter.h"

namespace varnel {

Ray ParticleEmitter::DrawStart(RandomSource& random) const {
    switch (from) {
    case EmitterShape::Cone: {
        // The tilt grows with the distance from the axis: with radius 2 and angle 30, a draw of
        // length 0.5 starts 1 from the axis and leans 15 degrees.
        const Vec3 across(random.InsideUnitCircle(), 0);
        return {offset + across * radius, AngleAxis(angle * Length(across), Cross(kForward, across)) * kForward};
    }
    case EmitterShape::Circle: {
        const Vec3 outwards = AngleAxis(random.Range(0, kFullTurn), kUp) * kForward;
        return {offset + outwards * radius, outwards};
    }
    case EmitterShape::Tube: return {offset + AngleAxis(random.Range(0, kFullTurn), kForward) * kUp * radius, kForward};
    case EmitterShape::Sphere:
    case EmitterShape::Body: break;
    }
    const Vec3 outwards = random.OnUnitSphere();
    return {offset + outwards * radius, outwards};
}

} // namespace varnel
