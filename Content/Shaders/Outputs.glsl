// The scene target: linear colour, and the view's normals for the ink lines where the quality level keeps them.
layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 fragNormal;

void writeSurface(vec3 color, vec3 normal, float alpha) {
    // A fade may step a little past nothing; below zero the blend would darken what lies behind.
    alpha = clamp(alpha, 0.0, 1.0);
    fragColor = vec4(color * alpha, alpha);
    // See-through surfaces leave the normals as they were: premultiplied nothing.
    fragNormal = alpha > 0.99 ? vec4(normal * 0.5 + 0.5, 1.0) : vec4(0.0);
}
