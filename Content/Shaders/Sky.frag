// The dome: three colours from the zenith to the horizon, the sun and moon as flat discs with an ink ring, stars,
// and clouds drifting with the wind, in the flat shapes of a printed page.
#include "Frame.glsl"
#include "Outputs.glsl"

uniform mat4 inverseViewProjection;
uniform vec3 sunSkyDirection;   // where the sun really is
uniform vec2 cloudOffset;       // metres the wind has moved the clouds
uniform float cloudAlpha;
uniform float cloudCover;

uniform vec4 _ZenithColor;
uniform vec4 _MiddleColor;
uniform vec4 _HorizonColor;
uniform vec4 _SunColor;
uniform vec4 _CloudColor;
uniform vec4 _CloudShade;
uniform float _Stars;
uniform float _Moon;

in vec2 vUv;

float hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), f.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), f.x), f.y);
}

float clouds(vec2 p) {
    return noise(p) * 0.55 + noise(p * 2.3 + 7.1) * 0.3 + noise(p * 5.1 + 3.7) * 0.15;
}

void main() {
    vec4 far = inverseViewProjection * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - cameraPosition);
    float up = dir.y;

    vec3 horizon = toLinear(_HorizonColor.rgb);
    vec3 middle = toLinear(_MiddleColor.rgb);
    vec3 zenith = toLinear(_ZenithColor.rgb);
    vec3 color = mix(horizon, middle, smoothstep(0.0, 0.22, up));
    color = mix(color, zenith, smoothstep(0.22, 0.75, up));
    // Below the horizon the haze of the city.
    color = mix(color, fogColor, smoothstep(0.02, -0.08, up));

    float pixel = fwidth(up) + 0.0005;
    if (_Stars > 0.0) {
        vec2 cell = vec2(atan(dir.z, dir.x), up) * vec2(60.0, 90.0);
        float star = step(0.985, hash(floor(cell))) * (1.0 - smoothstep(0.06, 0.18, length(fract(cell) - 0.5)));
        color += vec3(star * _Stars * smoothstep(0.05, 0.3, up));
    }

    vec3 sun = normalize(sunSkyDirection);
    float toSun = acos(clamp(dot(dir, sun), -1.0, 1.0));
    float disc = 1.0 - smoothstep(0.045 - pixel, 0.045 + pixel, toSun);
    float halo = 1.0 - smoothstep(0.045, 0.3, toSun);
    vec3 sunColor = toLinear(_SunColor.rgb);
    color = mix(color, sunColor * 3.0, disc * (1.0 - _Moon));
    color += sunColor * halo * halo * 0.25 * (1.0 - _Moon);
    float moon = 1.0 - smoothstep(0.035 - pixel, 0.035 + pixel, acos(clamp(dot(dir, -sun), -1.0, 1.0)));
    color = mix(color, vec3(1.6, 1.6, 1.45), moon * _Moon);

    if (up > 0.0 && cloudAlpha > 0.0) {
        // Clouds lie on a layer 600 m up: the nearer, the larger.
        vec2 p = (dir.xz / max(up, 0.04) * 600.0 + cloudOffset) / 900.0;
        float shape = clouds(p);
        float edge = 1.0 - cloudCover * 0.55;
        float w = fwidth(shape) + 0.01;
        float body = smoothstep(edge - w, edge + w, shape);
        float lit = smoothstep(edge + 0.06 - w, edge + 0.06 + w, clouds(p + sun.xz * 0.05));
        vec3 cloud = mix(toLinear(_CloudShade.rgb), toLinear(_CloudColor.rgb), lit);
        float fade = smoothstep(0.0, 0.12, up);
        color = mix(color, cloud, body * cloudAlpha * fade);
    }
    fragColor = vec4(color, 1.0);
    fragNormal = vec4(0.5, 0.5, 0.5, 0.0);
}
