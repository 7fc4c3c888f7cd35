#pragma once

#include "Engine/Render/Meshes/Mesh.h"

namespace varnel {

/// Collects shapes into one mesh. Each shape is one unit across and centred, so its place's scale is its size.
class MeshBuilder {
public:
    /// These apply to what is added from now on.
    Color color;
    float emission = 0;
    std::uint8_t bone = 0;
    /// The space that places and corners are given in.
    Transform frame;

    void Box(const Transform& place);
    void Box(Vec3 center, Vec3 size) { Box({center, kIdentity, size}); }
    /// Along y, with caps. `topScale` narrows the top: 0 makes a cone.
    void Cylinder(const Transform& place, int sides = 12, float topScale = 1);
    void Sphere(const Transform& place, int sides = 12);
    /// In the xy plane, facing -z.
    void Quad(const Transform& place);
    /// Corners as seen from the front: bottom left, top left, top right, bottom right. `uv` spans them.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv = {{0, 0}, {1, 1}});
    /// Clockwise seen from the front.
    void Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// Keeps the other mesh's emission and weights, and multiplies its colours by `color`.
    void Append(const MeshData& other, const Transform& place = {});

    [[nodiscard]] bool IsEmpty() const { return _data.indices.empty(); }
    /// What has been collected, for shapes of your own.
    [[nodiscard]] MeshData& Data() { return _data; }
    /// Leaves the builder empty.
    [[nodiscard]] MeshData Take() { return std::exchange(_data, {}); }

private:
    [[nodiscard]] std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(_data.vertices.size()); }
    void AddVertex(const Transform& space, Vec3 position, Vec3 normal, Vec2 uv);
    void AddTriangle(const Transform& space, std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddFace(const Transform& space, Vec3 center, Vec3 normal, Vec3 up);
    void AddCap(const Transform& space, int sides, float radius, Vec3 normal);
    void JoinRings(const Transform& space, std::uint32_t first, int sides, int bands);

    MeshData _data;
};

} // namespace varnel
