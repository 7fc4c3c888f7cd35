#pragma once

#include "Engine/Loop/World.h"
#include "Engine/Math/Vector.h"

#include <memory>

namespace varnel {

class Camera;

/// What the last frame cost and showed, for tests and the debug panel.
struct FrameReport {
    /// Renderers handed to the passes, and those left out by their layer, the frustum or their draw distance.
    int drawnRenderers = 0;
    int culledRenderers = 0;
    /// The scene's pixels before scaling up to the screen.
    glm::ivec2 sceneSize{0, 0};
    /// Texels across the sun's shadow map; 0 when no shadow was drawn.
    int shadowResolution = 0;
    int bloomLevels = 0;
    /// Draw calls of the shadow map alone.
    int shadowDrawCalls = 0;
};

/// Draws the world. Reach it through Service<RenderPipeline>(). Nothing touches GL before the first Draw; from then
/// on, the same context must stay current until the world has ended.
///
/// A frame: the sun's shadow map; the opaque scene, toon-lit, at the quality level's resolution; the sky where
/// nothing stands; ink lines from depth (and, where the quality level has them, from normals); what is seen
/// through, ribbons and billboards; the halftone bloom; the composite up to the screen; the overlay.
class RenderPipeline : public Object {
public:
    RenderPipeline();
    ~RenderPipeline() override;

    /// Draws the frontmost camera at the screen's size into framebuffer 0, then the overlay. In the editor, gizmos
    /// are drawn with the scene. Without a camera the screen is cleared to ink.
    void Draw();

    /// Raised with framebuffer 0 bound at full size, no depth test, no culling and premultiplied alpha blending.
    Event<> OnOverlay;

    /// Of the last frame, the overlay included.
    [[nodiscard]] int DrawCalls() const;
    [[nodiscard]] int Triangles() const;
    [[nodiscard]] const FrameReport& LastFrame() const { return _report; }

private:
    struct Resources;

    void DrawScene(const Camera& camera, glm::ivec2 screenSize);
    /// Queues the renderers in view and, with a shadow, those that cast into it.
    void Gather(const Camera& camera, const std::optional<Mat4>& shadowViewProjection);
    /// Without a shadow, the frame reads a blank map.
    void DrawShadowMap(const std::optional<Mat4>& shadowViewProjection);
    /// Ink over the opaque scene.
    void DrawInk(glm::ivec2 sceneSize, bool hasCreases);
    /// The halftone bloom and the composite up to the screen.
    void Compose(glm::ivec2 screenSize);

    std::unique_ptr<Resources> _resources;
    FrameReport _report;
    int _framesSinceSweep = 0;
};

} // namespace varnel
