#include "Engine/Render/Passes/FrameQueue.h"

namespace varnel {

namespace {

/// Beyond this many metres from the camera, and in the sun's shadow, meshes are drawn in their coarse form: at this
/// share of the frame's detail, without their fine shapes. Fingers and eyes are a pixel or two from there.
constexpr float kCoarseDistance = 8;
constexpr float kCoarseShare = 0.5f;

bool InBatchOrder(const SurfaceItem& a, const SurfaceItem& b) {
    return std::tuple(a.material, a.mesh, a.IsSkinned()) < std::tuple(b.material, b.mesh, b.IsSkinned());
}

// In the shadow materials differ only in whether both sides cast.
bool InCasterOrder(const SurfaceItem& a, const SurfaceItem& b) {
    return std::tuple(a.material->isDoubleSided, a.mesh, a.IsSkinned()) <
           std::tuple(b.material->isDoubleSided, b.mesh, b.IsSkinned());
}

} // namespace

void FrameQueue::Clear(const Material& defaultMaterial, float modelDetail) {
    _defaultMaterial = &defaultMaterial;
    _modelDetail = modelDetail;
    _opaque.clear();
    _casters.clear();
    _transparent.clear();
    _ribbons.clear();
    _poses.clear();
}

void FrameQueue::SetTarget(bool isVisible, bool castsShadow, float distance) {
    _isVisible = isVisible;
    _castsShadow = castsShadow;
    _distance = distance;
}

void FrameQueue::AddMesh(const Renderer& renderer, const Mesh& mesh, std::span<const Mat4> pose) {
    const Material* material = renderer.material ? renderer.material.Get() : _defaultMaterial;
    const bool isOpaque = material->blend == BlendMode::Opaque;
    const Mat4 toWorld = pose.empty() ? renderer.Owner().WorldTransform().Matrix() : Mat4(1);
    const float streetGlow = renderer.lightmapIndex == Renderer::kNoLightmap ? 0.0f : 1.0f;
    // A renderer's meshes share its pose, and come one after another.
    if (!pose.empty() && (_poses.empty() || _poses.back().data() != pose.data()))
        _poses.push_back(pose);
    const Mesh& coarse = mesh.Simplified(_modelDetail * kCoarseShare);
    SurfaceItem item{.mesh = _distance > kCoarseDistance ? &coarse : &mesh.Simplified(_modelDetail),
                     .material = material,
                     .pose = pose,
                     .poseIndex = pose.empty() ? 0 : static_cast<int>(_poses.size()) - 1,
                     .instance = MeshInstance::Of(toWorld, renderer.tint, streetGlow),
                     .distance = _distance};
    if (_isVisible)
        (isOpaque ? _opaque : _transparent).push_back(item);
    if (_castsShadow && isOpaque && renderer.castsShadows) {
        item.mesh = &coarse;
        _casters.push_back(item);
    }
}

void FrameQueue::AddRibbon(const RibbonSegment& segment) {
    if (_isVisible)
        _ribbons.push_back(segment);
}

void FrameQueue::Sort() {
    std::ranges::sort(_opaque, InBatchOrder);
    std::ranges::sort(_casters, InCasterOrder);
    std::ranges::sort(_transparent, std::greater{}, &SurfaceItem::distance);
}

} // namespace varnel
