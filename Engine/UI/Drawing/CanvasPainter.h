#pragma once

#include "Engine/Render/Gl/Gl.h"
#include "Engine/UI/Drawing/DrawList.h"

namespace varnel {

/// Draws the canvases over each frame of the render pipeline. It touches GL only then.
class CanvasPainter : public Object {
public:
    CanvasPainter();

private:
    struct Resources {
        Resources();

        Gl::Program program;
        Gl::Texture atlas;
        Gl::Geometry geometry;
    };

    void Draw();

    DrawList _list;
    std::optional<Resources> _resources;
};

} // namespace varnel
