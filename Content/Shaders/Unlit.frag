#include "Frame.glsl"
#include "Outputs.glsl"

uniform vec4 _BaseColor;
uniform float _Alpha;
uniform float _Glow;

in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in float vEmission;

void main() {
    vec4 base = vColor * toLinear(_BaseColor);
    vec3 color = base.rgb * (1.0 + 2.5 * _Glow);
#ifdef _EMISSION
    color += base.rgb * vEmission * 2.5;
#endif
    writeSurface(applyFog(color, vWorld), normalize(vNormal), base.a * _Alpha);
}
