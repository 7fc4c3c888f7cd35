#pragma once

#include "Engine/Render/Billboards.h"
#include "Engine/Render/Gizmos.h"
#include "Engine/Render/Passes/DrawQueue.h"
#include "Engine/Render/Passes/FrameUniforms.h"

namespace varnel {

/// What is drawn over the opaque scene without writing depth: ribbons (web lines, line renderers, gizmos) in one
/// draw call, and all billboards, sorted from far to near, in another. Both are built anew each frame into buffers
/// that keep their memory.
class EffectsPass {
public:
    EffectsPass();

    /// `pixelSize` is how wide one pixel is one metre ahead.
    void DrawRibbons(std::span<const RibbonSegment> ribbons, std::span<const Gizmos::Line> gizmos,
                     const FrameUniforms& frame, float pixelSize);
    void DrawBillboards(const FrameUniforms& frame);

private:
    struct RibbonVertex {
        Vec3 position;
        Vec4 color;
        float additive;
    };
    struct BillboardInstance {
        Vec4 placeAndGlow;
        Vec4 sizeTurnShape;
        Vec4 color;
        Vec4 axisAndFlags;
        Vec4 facing;
    };

    /// An ink quad is wider than its ribbon, and ink-coloured.
    void AddQuad(const RibbonPoint& from, const RibbonPoint& to, bool isInk, bool isAdditive,
                 const FrameUniforms& frame, float pixelSize);

    Gl::Program _ribbonProgram;
    Gl::Geometry _ribbonGeometry;
    Gl::Program _billboardProgram;
    Gl::Geometry _billboardGeometry;
    std::vector<RibbonVertex> _ribbonVertices;
    std::vector<Billboard> _billboards;
    std::vector<BillboardInstance> _billboardInstances;
};

/// The ink of the outlines, as the palette has it.
inline constexpr Color kInk{0.09f, 0.078f, 0.169f};

} // namespace varnel
