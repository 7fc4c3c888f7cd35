// What every surface of a frame shares: the camera, the sun, the air. Colours arrive as the palette writes them
// (sRGB); lighting happens in linear light and the composite encodes the picture again.

uniform mat4 viewProjection;
uniform vec3 cameraPosition;
uniform float time;

uniform vec3 sunDirection;   // towards the sun, lifted so that streets never go black
uniform vec3 sunColor;       // linear, times its intensity
uniform vec3 ambientColor;   // linear
uniform vec3 fogColor;       // linear
uniform float fogDensity;

vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec4 toLinear(vec4 c) { return vec4(toLinear(c.rgb), c.a); }

// The air is clear for the first metres, so that what the player swings past keeps its full colour.
const float kClearAir = 60.0;

float fogAmount(vec3 world) {
    return 1.0 - exp(-fogDensity * max(distance(world, cameraPosition) - kClearAir, 0.0));
}

vec3 applyFog(vec3 color, vec3 world) {
    return mix(color, fogColor, fogAmount(world));
}
