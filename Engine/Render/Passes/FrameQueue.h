#pragma once

#include "Engine/Render/Passes/DrawQueue.h"
#include "Engine/Render/Passes/MeshUploads.h"

namespace varnel {

/// One mesh of one renderer, as a draw needs it.
struct SurfaceItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    /// Mesh to world, per bone; empty for a mesh drawn at its object.
    std::span<const Mat4> pose;
    /// Which of the frame's poses (FrameQueue::Poses) `pose` is.
    int poseIndex = 0;
    MeshInstance instance;
    /// From the camera, for sorting what is seen through.
    float distance = 0;

    [[nodiscard]] bool IsSkinned() const { return !pose.empty(); }
};

/// A frame's draws, gathered from the renderers. Its lists keep their memory from frame to frame.
class FrameQueue : public DrawQueue {
public:
    /// Empties the lists. `defaultMaterial` stands in for renderers without one; meshes are drawn in their simplified
    /// form for `modelDetail` (see Mesh::Simplified), and far away and in the shadow in a coarser one.
    void Clear(const Material& defaultMaterial, float modelDetail = 1);
    /// What the next renderer's meshes go to: the picture, the sun's shadow, or both.
    void SetTarget(bool isVisible, bool castsShadow, float distance);

    void AddMesh(const Renderer& renderer, const Mesh& mesh, std::span<const Mat4> pose = {}) override;
    void AddRibbon(const RibbonSegment& segment) override;

    /// Orders the opaque lists into runs of one material and mesh, and what is seen through from far to near.
    void Sort();

    [[nodiscard]] std::span<const SurfaceItem> Opaque() const { return _opaque; }
    [[nodiscard]] std::span<const SurfaceItem> Casters() const { return _casters; }
    [[nodiscard]] std::span<const SurfaceItem> Transparent() const { return _transparent; }
    [[nodiscard]] std::span<const RibbonSegment> Ribbons() const { return _ribbons; }
    /// Each skinned renderer's pose once, in the order they were added.
    [[nodiscard]] std::span<const std::span<const Mat4>> Poses() const { return _poses; }

private:
    const Material* _defaultMaterial = nullptr;
    float _modelDetail = 1;
    bool _isVisible = false;
    bool _castsShadow = false;
    float _distance = 0;
    std::vector<SurfaceItem> _opaque;
    std::vector<SurfaceItem> _casters;
    std::vector<SurfaceItem> _transparent;
    std::vector<RibbonSegment> _ribbons;
    std::vector<std::span<const Mat4>> _poses;
};

} // namespace varnel
