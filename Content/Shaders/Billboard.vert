// One quad per billboard, instanced. Corners run from -1 to 1.
#include "Frame.glsl"

layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 placeAndGlow;      // position, emission
layout(location = 2) in vec4 sizeTurnShape;     // width, height, degrees, shape
layout(location = 3) in vec4 color;             // sRGB, straight alpha
layout(location = 4) in vec4 axisAndFlags;      // axis, 1 additive + 2 outlined
layout(location = 5) in vec4 facing;            // normal

uniform vec3 cameraRight;
uniform vec3 cameraUp;

out vec2 vLocal;
out vec3 vWorld;
flat out vec4 vColor;
flat out vec3 vShapeGlowFlags;

void main() {
    vec3 center = placeAndGlow.xyz;
    vec3 right = cameraRight;
    vec3 up = cameraUp;
    if (dot(axisAndFlags.xyz, axisAndFlags.xyz) > 1e-8) {
        up = normalize(axisAndFlags.xyz);
        vec3 side = cross(up, center - cameraPosition);
        right = dot(side, side) > 1e-8 ? normalize(side) : cameraRight;
    } else if (dot(facing.xyz, facing.xyz) > 1e-8) {
        vec3 n = normalize(facing.xyz);
        right = normalize(abs(n.y) < 0.9 ? cross(vec3(0, 1, 0), n) : cross(vec3(1, 0, 0), n));
        up = cross(n, right);
    }
    float turn = radians(sizeTurnShape.z);
    vec2 c = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * corner;
    vWorld = center + right * c.x * sizeTurnShape.x * 0.5 + up * c.y * sizeTurnShape.y * 0.5;
    vLocal = corner;
    vColor = color;
    vShapeGlowFlags = vec3(sizeTurnShape.w, placeAndGlow.w, axisAndFlags.w);
    gl_Position = viewProjection * vec4(vWorld, 1.0);
}
