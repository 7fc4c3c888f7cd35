/*
 * Holds geometry that is built or handed over, and measures it. Data calls Build once and keeps
 * the result, and LocalBounds does the same with the bounds; SetData replaces the geometry and
 * drops the old bounds.
 */
#include "Engine/Render/Meshes/Mesh.h"

#include "Engine/Render/Meshes/MeshBuilder.h"

namespace varnel {

VARNEL_REGISTER(Mesh)
VARNEL_REGISTER(PrimitiveMesh)

Bounds MeshData::ComputeBounds() const {
    if (vertices.empty())
        return {};
    Vec3 min = vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromCorners(min, max);
}

// Sums the normals of the faces around each vertex, then scales the sum to length 1. A vertex
// without faces, or whose faces cancel out, points up.
void MeshData::RecalculateNormals() {
    for (Vertex& vertex : vertices)
        vertex.normal = kZero;
    // Indices left over after the last whole triangle are ignored: 5 indices make one triangle.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Its length is twice the triangle's area, so larger faces count for more in the average.
        const Vec3 areaNormal = Cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c})
            corner->normal += areaNormal;
    }
    // Not Normalized: the faces of a finger are smaller than its limit.
    for (Vertex& vertex : vertices)
        vertex.normal = Length(vertex.normal) > 0 ? vertex.normal / Length(vertex.normal) : kUp;
}

const MeshData& Mesh::Data() const {
    // Fields that Build reads must be set before this first call, as later changes do not rebuild
    // the mesh.
    if (!_data)
        _data = Build();
    return *_data;
}

void Mesh::SetData(MeshData data) {
    _data = std::move(data);
    _bounds.reset();
    // Lets a holder of data derived from the old geometry notice the change.
    ++_revision;
}

Bounds Mesh::LocalBounds() const {
    if (!_bounds)
        _bounds = Data().ComputeBounds();
    return *_bounds;
}

MeshData PrimitiveMesh::Build() const {
    constexpr int kSides = 20;
    MeshBuilder builder;
    switch (shape) {
    case Primitive::Cube: builder.Box({}); break;
    case Primitive::Sphere: builder.Sphere({}, kSides); break;
    case Primitive::Cylinder: builder.Cylinder({}, kSides); break;
    case Primitive::Quad: builder.Quad(Transform{}); break;
    }
    return builder.Take();
}

} // namespace varnel
