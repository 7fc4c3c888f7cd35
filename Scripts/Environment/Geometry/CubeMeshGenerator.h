#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

/// Builds a box mesh for its object's renderer, run by hand while a level is authored. Texture coordinates are in
/// metres times `uvScale`, so a material tiles once a metre at scale 1, and each face's may be turned about its
/// middle. Zero dimensions give a flat or empty box.
class CubeMeshGenerator : public Component {
public:
    /// Metres along x, y and z.
    Vec3 dimensions{1, 1, 1};
    Vec3 uvScale{1, 1, 1};
    /// Degrees, anticlockwise.
    float frontUvRotation = 0;
    float backUvRotation = 0;
    float topUvRotation = 0;
    float bottomUvRotation = 0;
    float leftUvRotation = 0;
    float rightUvRotation = 0;

    /// Gives the object a mesh renderer when it has none.
    void GenerateCubeMesh();

    [[nodiscard]] static Vec2 RotateUV(Vec2 uv, Vec2 pivot, float angleDegrees);

    VARNEL_CLASS(CubeMeshGenerator, Component, dimensions, uvScale, frontUvRotation, backUvRotation, topUvRotation,
                 bottomUvRotation, leftUvRotation, rightUvRotation, GenerateCubeMesh)
};

} // namespace varnel
