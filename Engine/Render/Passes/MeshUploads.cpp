/*
 * Keeps one set of buffers per mesh, keyed by object id, and refills it when the mesh's revision
 * differs from the one uploaded. Get creates the entry and has WithShadowForm join the mesh and
 * its merged form into one vertex and one index list. Both forms have equally many indices, so a
 * caller chooses between them by the index it starts from. Entries outlive their meshes until
 * Sweep is called.
 */
#include "Engine/Render/Passes/MeshUploads.h"

#include <bit>
#include <unordered_map>

namespace varnel {

namespace {

constexpr std::size_t kPlacementWords = 4;
constexpr std::size_t kHashFactor = 0x9e3779b97f4a7c15;

/// What moves a vertex in the shadow map, compared bit for bit so that merged vertices land on the same depth.
struct Placement {
    std::array<std::byte, sizeof(Vec3) + sizeof(Vertex::bones) + sizeof(Vec4)> bytes;
    // 12 bytes of position, 4 of bones and 16 of weights make 32, or four 8-byte words.
    // PlacementHash reads the bytes as those words, so a change to Vertex that breaks this sum
    // must stop the build.
    static_assert(sizeof(bytes) == kPlacementWords * sizeof(std::uint64_t));

    explicit Placement(const Vertex& vertex) {
        std::byte* out = bytes.data();
        out = std::ranges::copy(std::as_bytes(std::span(&vertex.position, 1)), out).out;
        out = std::ranges::copy(std::as_bytes(std::span(vertex.bones)), out).out;
        std::ranges::copy(std::as_bytes(std::span(&vertex.weights, 1)), out);
    }
    // Comparing bytes keeps 0.0 and -0.0 apart, which costs an extra vertex at worst.
    bool operator==(const Placement&) const = default;
};

// Multiplying between words makes their order count. A collision costs only time, as the map still
// compares whole placements.
struct PlacementHash {
    std::size_t operator()(const Placement& placement) const {
        std::size_t hash = 0;
        for (const std::uint64_t word : std::bit_cast<std::array<std::uint64_t, kPlacementWords>>(placement.bytes))
            hash = hash * kHashFactor ^ std::hash<std::uint64_t>{}(word);
        return hash;
    }
};

/// The mesh followed by its shadow's form: the first vertex of each placement, and the indices remapped to them.
MeshData WithShadowForm(const MeshData& data) {
    MeshData both;
    both.vertices = data.vertices;
    both.indices = data.indices;
    std::unordered_map<Placement, std::uint32_t, PlacementHash> merged;
    merged.reserve(data.vertices.size());
    std::vector<std::uint32_t> remap(data.vertices.size());
    for (std::size_t i = 0; i < data.vertices.size(); ++i) {
        // Merged vertices are numbered from the end of the originals. With four vertices of which
        // 1 and 2 share a placement, copies land at 4, 5 and 6, and remap becomes 4, 5, 5, 6.
        const auto next = static_cast<std::uint32_t>(both.vertices.size());
        const auto [found, isNew] = merged.try_emplace(Placement(data.vertices[i]), next);
        if (isNew)
            both.vertices.push_back(data.vertices[i]);
        remap[i] = found->second;
    }
    // Reads the source's indices, since both.indices grows in this loop.
    for (const std::uint32_t index : data.indices)
        both.indices.push_back(remap[index]);
    return both;
}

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

// glm stores columns, so the transpose makes rows[i] a row of the matrix; a move by 5 along x
// gives (1, 0, 0, 5) first. The fourth row is dropped, being (0, 0, 0, 1) for any affine
// transform.
MeshInstance MeshInstance::Of(const Mat4& toWorld, Color tint, float streetGlow) {
    const Mat4 rows = glm::transpose(toWorld);
    return {{rows[0], rows[1], rows[2]}, tint.Rgba(), {streetGlow, 0, 0, 0}};
}

MeshUploads::Upload& MeshUploads::Get(const Mesh& mesh) {
    auto found = _uploads.find(mesh.Id());
    // A new entry starts at revision -1, so a mesh at any other revision is uploaded just below.
    if (found == _uploads.end())
        found = _uploads.emplace(mesh.Id(), Upload{NewGeometry(), 0, -1}).first;
    Upload& upload = found->second;
    if (upload.revision != mesh.Revision()) {
        const MeshData& data = mesh.Data();
        const MeshData both = WithShadowForm(data);
        upload.geometry.SetVertices(both.vertices);
        upload.geometry.SetIndices(both.indices);
        upload.indexCount = data.indices.size();
        // Judged by the weights and not the bone numbers, as a bone with zero weight moves
        // nothing.
        upload.hasFourBones = std::ranges::any_of(
            data.vertices, [](const Vertex& vertex) { return vertex.weights.z != 0 || vertex.weights.w != 0; });
        // Stored last, so that an upload cut short by an exception is tried again on the next
        // call.
        upload.revision = mesh.Revision();
    }
    // Map entries do not move, so the reference holds until Sweep removes this mesh.
    return upload;
}

void MeshUploads::Sweep() {
    std::erase_if(_uploads, [](const auto& entry) { return entry.first.Resolve() == nullptr; });
}

} // namespace varnel
