#pragma once

#include "Engine/Render/Gl/Gl.h"
#include "Engine/Render/Meshes/Mesh.h"

#include <map>

namespace varnel {

/// What each instance of a mesh brings to Surface.vert: the rows of its object-to-world matrix, a tint, and in
/// `extra.x` its share of the street glow.
struct MeshInstance {
    std::array<Vec4, 3> rows{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)};
    Vec4 tint{1};
    Vec4 extra{0};

    [[nodiscard]] static MeshInstance Of(const Mat4& toWorld, Color tint, float streetGlow);
};

/// The meshes on the graphics card, uploaded when first drawn and again after they change. An upload whose mesh
/// has ended is dropped a few frames later.
///
/// Each upload also holds the mesh as the sun's shadow map sees it: the same triangles over one vertex for each
/// place and bone weighting, so that vertices split only for their normals, colours or texture coordinates are moved
/// once. It follows the mesh's own vertices and indices in the same buffers, and draws the same depths.
class MeshUploads {
public:
    struct Upload {
        Gl::Geometry geometry;
        /// Of each form; the shadow's indices start at `indexCount`.
        std::size_t indexCount = 0;
        int revision = 0;
        /// Some vertex follows more than two bones.
        bool hasFourBones = false;
    };

    /// Uploads it when needed.
    [[nodiscard]] Upload& Get(const Mesh& mesh);
    /// Drops the uploads of meshes that have ended.
    void Sweep();
    [[nodiscard]] std::size_t Count() const { return _uploads.size(); }

private:
    std::map<ObjectId, Upload> _uploads;
};

} // namespace varnel
