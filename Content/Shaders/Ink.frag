// Ink lines where the depth jumps or folds, and, with CREASES, where the surface turns. Drawn over the opaque
// scene with premultiplied blending.
uniform highp sampler2D sceneDepth;
uniform sampler2D sceneNormals;
uniform vec2 texelSize;
uniform float lineWidth;     // pixels of the scene target
uniform vec2 clipPlanes;     // near, far
uniform vec4 inkColor;       // linear
uniform float fogDensity;

in vec2 vUv;
out vec4 fragColor;

float viewDepth(vec2 uv) {
    float ndc = texture(sceneDepth, uv).r * 2.0 - 1.0;
    float n = clipPlanes.x;
    float f = clipPlanes.y;
    return 2.0 * n * f / (f + n - ndc * (f - n));
}

void main() {
    vec2 offset = texelSize * lineWidth;
    float center = viewDepth(vUv);
    float left = viewDepth(vUv - vec2(offset.x, 0.0));
    float right = viewDepth(vUv + vec2(offset.x, 0.0));
    float down = viewDepth(vUv - vec2(0.0, offset.y));
    float up = viewDepth(vUv + vec2(0.0, offset.y));
    // On a plane 1/depth is linear across the screen, so this is 0 there and grows at folds and silhouettes.
    float fold = abs(center / left + center / right - 2.0) + abs(center / down + center / up - 2.0);
    float nearest = min(center, min(min(left, right), min(down, up)));
    float edge = smoothstep(0.06, 0.14, fold);
#ifdef CREASES
    vec3 n = texture(sceneNormals, vUv).xyz * 2.0 - 1.0;
    float turn = 0.0;
    turn = max(turn, 1.0 - dot(n, texture(sceneNormals, vUv + vec2(offset.x, 0.0)).xyz * 2.0 - 1.0));
    turn = max(turn, 1.0 - dot(n, texture(sceneNormals, vUv + vec2(0.0, offset.y)).xyz * 2.0 - 1.0));
    edge = max(edge, smoothstep(0.25, 0.45, turn));
#endif
    // Lines thin out into the haze, as a printer would leave them out.
    float alpha = edge * exp(-fogDensity * nearest * 1.6) * step(nearest, clipPlanes.y * 0.98);
    fragColor = inkColor * alpha;
}
