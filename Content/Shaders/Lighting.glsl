// Toon light: the sun in three flat bands, its shadow map, ambient from the sky, a few lamps that shine downwards,
// rim light and the street glow of lamps and shops.
#include "Frame.glsl"

uniform highp sampler2DShadow shadowMap;
uniform mat4 shadowMatrix;
uniform float shadowStrength;   // 0 without a shadow map
uniform vec4 pointLights[16];   // pairs: position and range, then linear colour
uniform int pointLightCount;
uniform vec3 streetGlow;        // linear
uniform float streetGlowHeight;

float sunShadow(vec3 world, vec3 normal) {
    if (shadowStrength <= 0.0)
        return 1.0;
    vec4 p = shadowMatrix * vec4(world + normal * 0.15, 1.0);
    vec3 s = p.xyz / p.w;
    if (any(lessThan(s, vec3(0.0))) || any(greaterThan(s, vec3(1.0))))
        return 1.0;
    float lit = texture(shadowMap, vec3(s.xy, s.z - 0.0015));
    return mix(1.0, lit, shadowStrength);
}

// 0, 0.55 or 1 of the sun, with edges a pixel or so wide.
float toonBand(float light) {
    float w = max(fwidth(light), 0.01);
    return 0.55 * smoothstep(0.04 - w, 0.04 + w, light) + 0.45 * smoothstep(0.42 - w, 0.42 + w, light);
}

vec3 toonLight(vec3 world, vec3 normal, float streetShare) {
    float facing = max(dot(normal, sunDirection), 0.0);
    float sun = toonBand(facing * sunShadow(world, normal));
    // The sky lights what faces up a little more than what faces down.
    vec3 light = ambientColor * (0.82 + 0.18 * normal.y) + sunColor * sun;
    for (int i = 0; i < pointLightCount; ++i) {
        vec4 place = pointLights[2 * i];
        vec3 toLight = place.xyz - world;
        float away = max(length(toLight), 0.01);
        float reach = 1.0 - clamp(away / max(place.w, 0.01), 0.0, 1.0);
        float falloff = step(0.05, reach * max(dot(normal, toLight / away), 0.0)) * (0.35 + 0.65 * step(0.5, reach));
        // Lamps hang over the street and throw their light down: a pool on the paving and a scallop on the walls
        // beneath them, while the faces above the lamp stay dark.
        float beneath = step(0.5, toLight.y / away);
        light += pointLights[2 * i + 1].rgb * falloff * beneath;
    }
    float glowFade = 1.0 - clamp(world.y / max(streetGlowHeight, 0.01), 0.0, 1.0);
    light += streetGlow * streetShare * glowFade * glowFade;
    return light;
}

// The warm light that lamps and shop windows throw onto the street itself, added whatever the paving's colour, so
// that dark asphalt still glows at night.
vec3 streetSpill(vec3 world, vec3 normal, float streetShare) {
    float nearGround = 1.0 - clamp(world.y / 4.0, 0.0, 1.0);
    return streetGlow * streetShare * nearGround * max(normal.y, 0.0) * 0.3;
}

// A hard bright edge around a figure, on the side away from the camera's centre of view.
float rimLight(vec3 world, vec3 normal, float strength) {
    vec3 toCamera = normalize(cameraPosition - world);
    float edge = 1.0 - max(dot(normal, toCamera), 0.0);
    return strength * smoothstep(0.62, 0.68, edge) * (0.4 + 0.6 * max(dot(normal, sunDirection) + 0.3, 0.0));
}
