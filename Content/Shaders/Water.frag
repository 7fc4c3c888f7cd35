#include "Lighting.glsl"
#include "Outputs.glsl"

uniform vec4 _BaseColor;
uniform vec4 _CrestColor;

in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in float vEmission;
in float vStreetGlow;

// Crests as broken, drifting comic strokes.
float crest(vec2 p) {
    float wave = sin(p.x * 0.35 + time * 0.9 + sin(p.y * 0.21 + time * 0.3) * 2.0);
    float breakup = sin(p.y * 0.9 + p.x * 0.13 - time * 0.5);
    float w = fwidth(wave) + 0.02;
    return smoothstep(0.93 - w, 0.93 + w, wave) * step(-0.2, breakup);
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 base = vColor.rgb * toLinear(_BaseColor.rgb);
    vec3 color = base * toonLight(vWorld, n, vStreetGlow);
    float fade = 1.0 - fogAmount(vWorld);
    color = mix(color, toLinear(_CrestColor.rgb) * (ambientColor + sunColor), crest(vWorld.xz) * 0.8 * fade);
    // The sun's glint, as one flat shape.
    vec3 view = normalize(cameraPosition - vWorld);
    float glint = pow(max(dot(reflect(-sunDirection, n), view), 0.0), 180.0);
    color += sunColor * step(0.4, glint) * 1.5;
    writeSurface(applyFog(color, vWorld), n, 1.0);
}
