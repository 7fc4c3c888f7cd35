#pragma once

#include "Engine/Scene/Running.h"

namespace varnel {

VARNEL_DEFINE_ENUM(LightType, Directional, Point)

/// The brightest directional light is the sun: it shines along its object's forward direction and casts shadows.
/// One that is low or below the horizon is lifted for lighting, so that streets never go black.
/// Of the point lights only the few nearest the camera shine, as the quality level allows.
class Light : public Running<Light> {
public:
    LightType type = LightType::Directional;
    Color color;
    float intensity = 1;
    /// Of a point light, in metres.
    float range = 10;

    VARNEL_CLASS(Light, Component, type, color, intensity, range)
};

/// The scene's wind, along its object's forward direction. It drives the clouds.
class WindZone : public Running<WindZone> {
public:
    float windMain = 1;
    float windTurbulence = 0;
    float windPulseMagnitude = 0;
    /// Gusts a second.
    float windPulseFrequency = 0;

    /// With its gusts, at this moment.
    [[nodiscard]] Vec3 Velocity() const;

    VARNEL_CLASS(WindZone, Component, windMain, windTurbulence, windPulseMagnitude, windPulseFrequency)
};

} // namespace varnel
