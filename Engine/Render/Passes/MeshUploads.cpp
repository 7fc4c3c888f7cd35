#include "Engine/Render/Passes/MeshUploads.h"

namespace varnel {

namespace {

Gl::Geometry NewGeometry() {
    using Gl::Scalar;
    Gl::Geometry geometry(sizeof(Vertex), {{0, 3, Scalar::Float, offsetof(Vertex, position)},
                                           {1, 3, Scalar::Float, offsetof(Vertex, normal)},
                                           {2, 4, Scalar::Float, offsetof(Vertex, color)},
                                           {3, 2, Scalar::Float, offsetof(Vertex, uv)},
                                           {4, 1, Scalar::Float, offsetof(Vertex, emission)},
                                           {5, 4, Scalar::Byte, offsetof(Vertex, bones)},
                                           {6, 4, Scalar::Float, offsetof(Vertex, weights)}});
    geometry.DescribeInstances(sizeof(MeshInstance),
                               {{7, 4, Scalar::Float, offsetof(MeshInstance, rows)},
                                {8, 4, Scalar::Float, offsetof(MeshInstance, rows) + sizeof(Vec4)},
                                {9, 4, Scalar::Float, offsetof(MeshInstance, rows) + 2 * sizeof(Vec4)},
                                {10, 4, Scalar::Float, offsetof(MeshInstance, tint)},
                                {11, 4, Scalar::Float, offsetof(MeshInstance, extra)}});
    return geometry;
}

} // namespace

MeshInstance MeshInstance::Of(const Mat4& toWorld, Color tint, float streetGlow) {
    const Mat4 rows = glm::transpose(toWorld);
    return {{rows[0], rows[1], rows[2]}, tint.Rgba(), {streetGlow, 0, 0, 0}};
}

MeshUploads::Upload& MeshUploads::Get(const Mesh& mesh) {
    auto found = _uploads.find(mesh.Id());
    if (found == _uploads.end())
        found = _uploads.emplace(mesh.Id(), Upload{NewGeometry(), 0, -1}).first;
    Upload& upload = found->second;
    if (upload.revision != mesh.Revision()) {
        const MeshData& data = mesh.Data();
        upload.geometry.SetVertices(data.vertices);
        upload.geometry.SetIndices(data.indices);
        upload.indexCount = data.indices.size();
        upload.hasFourBones = std::ranges::any_of(
            data.vertices, [](const Vertex& vertex) { return vertex.weights.z != 0 || vertex.weights.w != 0; });
        upload.revision = mesh.Revision();
    }
    return upload;
}

void MeshUploads::Sweep() {
    std::erase_if(_uploads, [](const auto& entry) { return entry.first.Resolve() == nullptr; });
}

} // namespace varnel
