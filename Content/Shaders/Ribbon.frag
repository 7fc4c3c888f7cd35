#include "Frame.glsl"
#include "Outputs.glsl"

in vec3 vWorld;
in vec4 vColor;
flat in float vAdditive;

void main() {
    vec3 color = applyFog(toLinear(vColor.rgb), vWorld);
    fragColor = vec4(color * vColor.a, vAdditive > 0.5 ? 0.0 : vColor.a);
    fragNormal = vec4(0.0);
}
