#include "Engine/Render/RenderPipeline.h"

#include "Engine/Loop/Screen.h"
#include "Engine/Render/Gl/Gl.h"

namespace varnel {

void RenderPipeline::Draw() {
    Service<Gl::Statistics>() = {};
    Gl::BindScreen({Screen().width, Screen().height});
    Gl::Clear(Colors::kGray);
    if (World::IsEditor())
        World::Run(Phase::Gizmos);
    Gl::SetState({.blend = true});
    OnOverlay.RaiseGuarded();
}

int RenderPipeline::DrawCalls() const {
    return Service<Gl::Statistics>().drawCalls;
}

int RenderPipeline::Triangles() const {
    return Service<Gl::Statistics>().triangles;
}

} // namespace varnel
