#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Bounds.h"

namespace varnel {

struct Vertex {
    static constexpr std::size_t kBonesPerVertex = 4;

    Vec3 position = kZero;
    Vec3 normal = kUp;
    Color color;
    Vec2 uv{0, 0};
    /// 0..1: how much the vertex shines by itself while its material has the keyword "_EMISSION".
    float emission = 0;
    /// Indices into the mesh's bones. The weights add up to 1.
    std::array<std::uint8_t, kBonesPerVertex> bones{};
    Vec4 weights{1, 0, 0, 0};
};

struct MeshBone {
    std::string name;
    /// Where the bone is, in the mesh's space, when the vertices are as written.
    Transform bindPose;
};

/// Triangles are clockwise seen from outside: the normal of a, b, c is along Cross(b - a, c - a).
struct MeshData {
    static constexpr std::size_t kMaxBones = 64;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshBone> bones;

    [[nodiscard]] Bounds ComputeBounds() const;
    /// Averages the faces that share each vertex.
    void RecalculateNormals();
};

/// Geometry. Either hand it over with SetData, or subclass and override Build, which runs on first need: for most
/// meshes that is when they are first drawn. A mesh made at run time is owned by whoever made it.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : _data(std::move(data)) {}

    [[nodiscard]] const MeshData& Data() const;
    void SetData(MeshData data);
    /// Builds the mesh. Override it where the bounds are known without that.
    [[nodiscard]] virtual Bounds LocalBounds() const;
    /// Changes with every SetData.
    [[nodiscard]] int Revision() const { return _revision; }
    /// The form to draw where a quality level asks for `detail` (0..1) of what the mesh has: the mesh itself unless
    /// it can build a simpler one. Lives as long as the mesh.
    [[nodiscard]] virtual const Mesh& Simplified(float /*detail*/) const { return *this; }

protected:
    [[nodiscard]] virtual MeshData Build() const { return {}; }

private:
    mutable std::optional<MeshData> _data;
    mutable std::optional<Bounds> _bounds;
    int _revision = 0;

    VARNEL_CLASS(Mesh, Asset)
};

VARNEL_DEFINE_ENUM(Primitive, Cube, Sphere, Cylinder, Quad)

/// A white shape, one metre across and centred. The content has one of each, named after its shape.
class PrimitiveMesh : public Mesh {
public:
    Primitive shape = Primitive::Cube;

private:
    [[nodiscard]] MeshData Build() const override;

    VARNEL_CLASS(PrimitiveMesh, Mesh, shape)
};

} // namespace varnel
