/*
 * Registers the light and wind components and derives the wind from the clock: a gusting forward
 * flow plus a sideways sway.
 */
#include "Engine/Render/Lighting/Light.h"

#include "Engine/Loop/Time.h"

namespace varnel {

VARNEL_REGISTER(Light)
VARNEL_REGISTER(WindZone)

Vec3 WindZone::Velocity() const {
    // With windMain 10 and windPulseMagnitude 0.5, the forward speed swings between 5 and 15.
    const float gust = windPulseMagnitude * std::sin(2 * kPi * windPulseFrequency * Time::Now());
    return Owner().Forward() * windMain * (1 + gust) + Owner().Right() * windTurbulence * std::sin(Time::Now());
}

} // namespace varnel
