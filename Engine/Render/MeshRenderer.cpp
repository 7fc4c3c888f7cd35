/*
 * Hands meshes to the draw queue, either rigid at their object or bent by bones. For a skinned
 * mesh, Bones binds scene objects to the mesh's bones by name and caches them, Pose turns them
 * into one matrix per bone, and Submit and BakeMesh use that pose.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Render/Passes/DrawQueue.h"

namespace varnel {

VARNEL_REGISTER(MeshRenderer)
VARNEL_REGISTER(SkinnedMeshRenderer)

Mesh& MeshRenderer::SetOwnMesh(std::unique_ptr<Mesh> ownMesh) {
    // Frees the mesh owned before, so references to it end here. The new one must not be null, as
    // it is dereferenced below.
    _ownMesh = std::move(ownMesh);
    mesh = _ownMesh.get();
    return *mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Owner().WorldTransform());
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (mesh)
        queue.AddMesh(*this, *mesh);
}

MeshData SkinnedMeshRenderer::BakeMesh() const {
    if (!mesh)
        return {};
    MeshData baked{mesh->Data().vertices, mesh->Data().indices};
    const std::span<const Mat4> pose = Pose();
    // Leaves out the owner's scale, so that scale stays in the baked vertices: at scale 2 they
    // come out twice as far apart.
    const Mat4 toOwner = glm::inverse(Transform{Owner().Position(), Owner().Rotation()}.Matrix());
    for (Vertex& vertex : baked.vertices) {
        // Starts from the zero matrix and sums the bones' matrices by weight. An index beyond the
        // pose, as in a mesh without bones, uses the owner's matrix.
        Mat4 toWorld(0);
        for (int i = 0; i < Vec4::length(); ++i)
            toWorld += (vertex.bones[i] < pose.size() ? pose[vertex.bones[i]] : Owner().WorldTransform().Matrix()) *
                       vertex.weights[i];
        vertex.position = toOwner * (toWorld * Vec4(vertex.position, 1));
        // A w of 0 keeps translation out of the normal; blending and scale change its length,
        // hence Normalized.
        vertex.normal = Normalized(Vec3(toOwner * (toWorld * Vec4(vertex.normal, 0))));
    }
    return baked;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    constexpr float kFlesh = 0.4f;
    std::optional<Bounds> bounds;
    for (const Handle<SceneObject>& bone : Bones())
        if (bone && bounds)
            bounds->Encapsulate(bone->Position());
        else if (bone)
            bounds = Bounds{bone->Position()};
    if (!bounds)
        return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Owner().WorldTransform());
    // Flesh is added on both sides, and the absolute scale keeps a mirrored owner from shrinking
    // the box.
    return {bounds->center, bounds->size + glm::abs(Owner().WorldTransform().scale) * (2 * kFlesh)};
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) const {
    if (mesh)
        queue.AddMesh(*this, *mesh, Pose());
}

std::span<const Handle<SceneObject>> SkinnedMeshRenderer::Bones() const {
    if (!mesh)
        return {};
    // The count is compared too, since SetData can change the bones of the same mesh.
    if (_boundMesh != mesh || _bones.size() != mesh->Data().bones.size()) {
        _boundMesh = mesh;
        _bones.clear();
        _inverseBindPoses.clear();
        for (const MeshBone& bone : mesh->Data().bones) {
            _bones.push_back(FindBone(bone.name));
            _inverseBindPoses.push_back(glm::inverse(bone.bindPose.Matrix()));
        }
    }
    return _bones;
}

Handle<SceneObject> SkinnedMeshRenderer::FindBone(std::string_view name) const {
    if (rootBone)
        return rootBone->Name() == name ? rootBone : rootBone->FindDescendant(name);
    const Handle<SceneObject> own = Owner().FindDescendant(name);
    // Looking below the parent finds a skeleton that sits beside the owner.
    return own || !Owner().Parent() ? own : Owner().Parent()->FindDescendant(name);
}

std::span<const Mat4> SkinnedMeshRenderer::Pose() const {
    const std::span<const Handle<SceneObject>> bones = Bones();
    _pose.resize(bones.size());
    // The inverse bind pose takes a vertex into its bone's space, and the bone's present transform
    // takes it to the world. The buffer is reused, so the next call overwrites the span returned
    // here.
    for (std::size_t i = 0; i < bones.size(); ++i)
        _pose[i] =
            bones[i] ? bones[i]->WorldTransform().Matrix() * _inverseBindPoses[i] : Owner().WorldTransform().Matrix();
    return _pose;
}

} // namespace varnel
