/*
 * On the pipeline's overlay event, builds the draw list from the canvas layout, uploads new atlas
 * pictures and draws one call per clip batch.
 */
#include "Engine/UI/Drawing/CanvasPainter.h"

#include "Engine/Loop/Screen.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/UI/CanvasSystem.h"

namespace varnel {

using Vertex = DrawList::Vertex;

CanvasPainter::Resources::Resources()
    : program("Canvas.vert", "Canvas.frag"),
      atlas(Gl::Size(Atlas::kSize), Gl::Format::Rgba8),
      geometry(sizeof(Vertex), {{0, 2, Gl::Scalar::Float, offsetof(Vertex, position)},
                                {1, 2, Gl::Scalar::Float, offsetof(Vertex, uv)},
                                {2, 2, Gl::Scalar::Float, offsetof(Vertex, edge)},
                                {3, 4, Gl::Scalar::UnitByte, offsetof(Vertex, color)}}) {}

CanvasPainter::CanvasPainter() {
    Service<RenderPipeline>().OnOverlay.Subscribe(this, &CanvasPainter::Draw);
}

void CanvasPainter::Draw() {
    _list.Build(Canvases().Layout());
    // With nothing to draw, the GL resources are not created yet and pending uploads stay queued
    // in the atlas.
    if (_list.Vertices().empty())
        return;
    auto& [program, atlas, geometry] = _resources ? *_resources : _resources.emplace();
    // Uploads come before the draws, whose vertices already point at these texels.
    for (const Atlas::Upload& upload : _list.Pictures().TakeUploads())
        atlas.Update(upload.at, upload.bitmap.size, upload.bitmap.pixels.data());

    geometry.SetVertices(_list.Vertices());
    program.Use();
    program.Set("screenSize", Screen().Size());
    program.Set("atlas", atlas, 0);
    for (const DrawList::Batch& batch : _list.Batches()) {
        Gl::SetScissor(batch.clip);
        geometry.Draw(batch.firstVertex, batch.vertexCount);
    }
    // Lifts the last batch's clip, which would otherwise cut off whatever is drawn next.
    Gl::SetScissor(std::nullopt);
}

} // namespace varnel
