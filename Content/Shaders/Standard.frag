#include "Lighting.glsl"
#include "Outputs.glsl"

uniform vec4 _BaseColor;
uniform vec4 _EmissionColor;
uniform float _Alpha;
uniform float _Rim;

in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in float vEmission;
in float vStreetGlow;

void main() {
    vec3 n = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    vec4 base = vColor * toLinear(_BaseColor);
    vec3 color = base.rgb * toonLight(vWorld, n, vStreetGlow);
    color += rimLight(vWorld, n, _Rim) * sunColor * 0.6;
#ifdef _EMISSION
    color += base.rgb * vEmission * 2.5 + toLinear(_EmissionColor.rgb) * 2.0;
#endif
    writeSurface(applyFog(color, vWorld), n, base.a * _Alpha);
}
