// Ribbons already turned to face the camera; see RibbonBatch.
#include "Frame.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;       // sRGB, straight alpha
layout(location = 2) in float additive;

out vec3 vWorld;
out vec4 vColor;
flat out float vAdditive;

void main() {
    vWorld = position;
    vColor = color;
    vAdditive = additive;
    gl_Position = viewProjection * vec4(position, 1.0);
}
