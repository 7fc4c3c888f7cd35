#pragma once

#include "Engine/Loop/World.h"

namespace varnel {

/// Draws the world. Reach it through Service<RenderPipeline>(). Nothing touches GL before the first Draw; from then
/// on, the same context must stay current until the world has ended.
class RenderPipeline : public Object {
public:
    /// Draws the frontmost camera at the screen's size into framebuffer 0, then gizmos in the editor, then the overlay.
    void Draw();

    /// Raised with framebuffer 0 bound at full size, no depth test, no culling and premultiplied alpha blending.
    Event<> OnOverlay;

    /// Of the last frame, the overlay included.
    [[nodiscard]] int DrawCalls() const;
    [[nodiscard]] int Triangles() const;
};

} // namespace varnel
