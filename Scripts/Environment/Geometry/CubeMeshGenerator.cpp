/*
 * Assembles a box from six faces listed in a table. GenerateCubeMesh scales each face's corners by
 * the half dimensions, lays texture coordinates over them, turns these with RotateUV, and hands
 * the finished mesh to the renderer. Faces share no vertices, which makes 24 vertices and 36
 * indices and lets each side have its own normals and texture coordinates.
 */
#include "Scripts/Environment/Geometry/CubeMeshGenerator.h"

#include "Engine/Render/MeshRenderer.h"

namespace varnel {
namespace {

constexpr std::size_t kCornersPerFace = 4;

struct Face {
    /// Signs of the half sizes, corner by corner.
    std::array<Vec3, kCornersPerFace> corners;
    /// Two triangles, as corner numbers of the face.
    std::array<std::uint32_t, 6> triangles;
    /// The texture's extent: the box's axes for u and v.
    int uAxis;
    int vAxis;
    float CubeMeshGenerator::* rotation;
};

// Each triangle runs anticlockwise seen from outside the box. Normals are worked out from the
// triangles, so reversing an order would turn that face inwards.
const std::array<Face, 6> kFaces{{
    {{{{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}}, {0, 1, 2, 0, 2, 3}, 0, 1, &CubeMeshGenerator::frontUvRotation},
    {{{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}},
     {1, 0, 3, 1, 3, 2},
     0,
     1,
     &CubeMeshGenerator::backUvRotation},
    {{{{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}}, {3, 2, 1, 3, 1, 0}, 0, 2, &CubeMeshGenerator::topUvRotation},
    {{{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
     {0, 1, 2, 0, 2, 3},
     0,
     2,
     &CubeMeshGenerator::bottomUvRotation},
    {{{{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}},
     {0, 1, 2, 0, 2, 3},
     2,
     1,
     &CubeMeshGenerator::leftUvRotation},
    {{{{1, -1, -1}, {1, -1, 1}, {1, 1, 1}, {1, 1, -1}}}, {1, 0, 3, 1, 3, 2}, 2, 1, &CubeMeshGenerator::rightUvRotation},
}};

} // namespace

VARNEL_REGISTER(CubeMeshGenerator)

Vec2 CubeMeshGenerator::RotateUV(Vec2 uv, Vec2 pivot, float angleDegrees) {
    if (angleDegrees == 0)
        return uv;
    const float angle = glm::radians(angleDegrees);
    // Example: (1, 0) turned 90 degrees about (0.5, 0.5) gives (1, 1).
    const Vec2 d = uv - pivot;
    return pivot + Vec2(d.x * std::cos(angle) - d.y * std::sin(angle), d.x * std::sin(angle) + d.y * std::cos(angle));
}

void CubeMeshGenerator::GenerateCubeMesh() {
    const Vec3 half = dimensions * 0.5f;
    MeshData data;
    for (const Face& face : kFaces) {
        const auto first = static_cast<std::uint32_t>(data.vertices.size());
        // For dimensions (2, 1, 3) at scale 1, the front face spans 2 by 1, and the left face,
        // whose u runs along z, 3 by 1.
        const float width = dimensions[face.uAxis] * uvScale[face.uAxis];
        const float height = dimensions[face.vAxis] * uvScale[face.vAxis];
        const std::array<Vec2, kCornersPerFace> uvs{Vec2(0, 0), Vec2(width, 0), Vec2(width, height), Vec2(0, height)};
        for (std::size_t corner = 0; corner < kCornersPerFace; ++corner) {
            Vertex vertex;
            vertex.position = face.corners[corner] * half;
            vertex.uv = RotateUV(uvs[corner], {width / 2, height / 2}, this->*face.rotation);
            data.vertices.push_back(vertex);
        }
        // Face triangles count from 0, so the second face's 1, 0, 3 become 5, 4, 7.
        for (const std::uint32_t index : face.triangles)
            data.indices.push_back(first + index);
    }
    data.RecalculateNormals();
    auto& renderer = Owner().GetOrAddComponent<MeshRenderer>();
    if (!renderer.material)
        renderer.OwnMaterial();
    renderer.SetOwnMesh(std::move(data)).SetName("CubeMesh");
}

} // namespace varnel
