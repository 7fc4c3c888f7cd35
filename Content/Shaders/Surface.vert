// Meshes, instanced: each instance brings the rows of its object-to-world matrix, a tint and its street glow.
// Skinned meshes bring one identity instance and their pose's row of the bone palette; most vertices follow one or two
// bones, and only meshes that have vertices on more are drawn with FOUR_BONES.
#include "Frame.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in float emission;
layout(location = 5) in vec4 bones;
layout(location = 6) in vec4 weights;
layout(location = 7) in vec4 modelRow0;
layout(location = 8) in vec4 modelRow1;
layout(location = 9) in vec4 modelRow2;
layout(location = 10) in vec4 instanceTint;
layout(location = 11) in vec4 instanceExtra;

#ifdef SKINNED
// One row for each pose drawn this frame, three texels for each bone: the rows of its mesh-to-world matrix. A texture
// fetch costs a software rasteriser far less than indexing a uniform array by a vertex's bone.
uniform highp sampler2D bonePalette;
uniform int poseRow;

vec4 boneRow(float bone, int row) {
    return texelFetch(bonePalette, ivec2(int(bone) * 3 + row, poseRow), 0);
}

// The vertex's bones blended into one matrix, which then moves both the point and its normal: each bone row is read
// once, and most vertices follow a single bone, so the second is read only when it counts.
vec4 skinRows[3];

void blendBones() {
    for (int row = 0; row < 3; ++row)
        skinRows[row] = weights[0] * boneRow(bones[0], row);
    if (weights[1] > 0.0) {
        for (int row = 0; row < 3; ++row)
            skinRows[row] += weights[1] * boneRow(bones[1], row);
    }
#ifdef FOUR_BONES
    for (int row = 0; row < 3; ++row) {
        skinRows[row] += weights[2] * boneRow(bones[2], row);
        skinRows[row] += weights[3] * boneRow(bones[3], row);
    }
#endif
}

vec3 skin(vec4 point) {
    return vec3(dot(skinRows[0], point), dot(skinRows[1], point), dot(skinRows[2], point));
}
#endif

out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out float vEmission;
out float vStreetGlow;

void main() {
#ifdef SKINNED
    blendBones();
    vec3 local = skin(vec4(position, 1.0));
    vec3 localNormal = skin(vec4(normal, 0.0));
#else
    vec3 local = position;
    vec3 localNormal = normal;
#endif
    vec4 p = vec4(local, 1.0);
    vWorld = vec3(dot(modelRow0, p), dot(modelRow1, p), dot(modelRow2, p));
    // The adjugate keeps normals upright under any scale, without an inverse.
    vec3 c0 = vec3(modelRow0.x, modelRow1.x, modelRow2.x);
    vec3 c1 = vec3(modelRow0.y, modelRow1.y, modelRow2.y);
    vec3 c2 = vec3(modelRow0.z, modelRow1.z, modelRow2.z);
    mat3 normalMatrix = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1));
    vNormal = normalize(normalMatrix * localNormal);
    vColor = toLinear(color * instanceTint);
    vUv = uv;
    vEmission = emission;
    vStreetGlow = instanceExtra.x;
    gl_Position = viewProjection * vec4(vWorld, 1.0);
}
