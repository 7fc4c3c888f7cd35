#pragma once

#include "Engine/Render/Meshes/Mesh.h"
#include "Engine/Render/Renderer.h"

namespace varnel {

struct RibbonPoint {
    Vec3 position;
    Vec3 tangent;
    float width = 0;
    Color color;
};

struct RibbonSegment {
    RibbonPoint from;
    RibbonPoint to;
    bool isOutlined = false;
    bool isAdditive = false;
};

/// What renderers hand their geometry to. Everything passed must last until the frame is drawn.
class DrawQueue {
public:
    virtual ~DrawQueue() = default;
    /// With a pose (mesh to world, per bone) the mesh is skinned; without, it is drawn at the renderer's object.
    virtual void AddMesh(const Renderer& renderer, const Mesh& mesh, std::span<const Mat4> pose = {}) = 0;
    virtual void AddRibbon(const RibbonSegment& segment) = 0;
};

} // namespace varnel
