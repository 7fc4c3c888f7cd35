#pragma once

#include "Engine/Render/Meshes/Mesh.h"
#include "Engine/Render/Renderer.h"

namespace varnel {

/// Draws a mesh at its object. All renderers with the same mesh and opaque material take one draw call together.
class MeshRenderer : public Renderer {
public:
    Handle<Mesh> mesh;

    /// Shows a mesh that ends with this renderer.
    Mesh& SetOwnMesh(std::unique_ptr<Mesh> ownMesh);
    Mesh& SetOwnMesh(MeshData data) { return SetOwnMesh(std::make_unique<Mesh>(std::move(data))); }

    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

private:
    std::unique_ptr<Mesh> _ownMesh;

    VARNEL_CLASS(MeshRenderer, Renderer, mesh)
};

/// Draws a mesh bent by scene objects.
class SkinnedMeshRenderer : public Renderer {
public:
    Handle<Mesh> mesh;
    /// The mesh's bones are found by name below this object; when absent, below the owner or else its parent.
    /// That happens when first needed, and again after the mesh changes. A bone not found stays in its bind pose.
    Handle<SceneObject> rootBone;

    /// The objects of the mesh's bones, in its order; absent where none was found.
    [[nodiscard]] std::span<const Handle<SceneObject>> Bones() const;
    /// The current pose as a mesh without bones, relative to the owner's position and rotation.
    [[nodiscard]] MeshData BakeMesh() const;

    /// Around the bones, with room for the flesh.
    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

private:
    [[nodiscard]] Handle<SceneObject> FindBone(std::string_view name) const;
    /// From the mesh's space to the world, for each bone.
    [[nodiscard]] std::span<const Mat4> Pose() const;

    mutable Handle<Mesh> _boundMesh;
    mutable std::vector<Handle<SceneObject>> _bones;
    mutable std::vector<Mat4> _inverseBindPoses;
    mutable std::vector<Mat4> _pose;

    VARNEL_CLASS(SkinnedMeshRenderer, Renderer, mesh, rootBone)
};

} // namespace varnel
