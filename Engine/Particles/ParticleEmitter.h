#pragma once

#include "Engine/Math/RandomSource.h"
#include "Engine/Objects/Reflect.h"
#include "Engine/Render/Billboards.h"

namespace varnel {

/// Where particles start and which way they fly, in the effect's space.
/// - Sphere: from its surface outwards.
/// - Cone: from a disc around z, along +z within `angle` degrees.
/// - Circle: from a level circle outwards.
/// - Tube: from a circle around z, along +z.
/// - Body: like Sphere, around the bones of a VisualEffect's skinned mesh.
VARNEL_DEFINE_ENUM(EmitterShape, Sphere, Cone, Circle, Tube, Body)

/// One kind of particle in an effect. Lengths follow the object's scale, and a Vec2 is a range to draw from.
struct ParticleEmitter {
    /// Particles at once, `delay` seconds into each cycle.
    int burst = 0;
    float delay = 0;
    /// Particles a second.
    float rate = 0;

    EmitterShape from = EmitterShape::Sphere;
    Vec3 offset = kZero;
    float radius = 0;
    float angle = 25;
    /// Carried along with the object instead of left behind in the world.
    bool isLocal = false;

    Vec2 life{1, 1};
    Vec2 speed{0, 0};
    /// Downwards, in metres a second squared.
    float gravity = 0;
    /// How quickly speed dies away, per second.
    float drag = 0;

    BillboardShape shape = BillboardShape::Disc;
    Vec2 size{1, 1};
    /// Both run from 0 at birth to 1 at death.
    Curve sizeOverLife = Curve::Constant(1);
    Gradient color;
    /// Drawn as a streak as long as this many seconds of its flight.
    float stretch = 0;
    /// Starts at any angle and turns by up to this many degrees a second.
    float spin = 0;
    /// Lies level instead of facing the camera.
    bool isFlat = false;
    float glow = 0;
    bool isAdditive = false;
    bool isOutlined = false;

    /// A starting point and a unit direction.
    [[nodiscard]] Ray DrawStart(RandomSource& random) const;

    VARNEL_RECORD(ParticleEmitter, burst, delay, rate, from, offset, radius, angle, isLocal, life, speed, gravity, drag,
                  shape, size, sizeOverLife, color, stretch, spin, isFlat, glow, isAdditive, isOutlined)
};

} // namespace varnel
