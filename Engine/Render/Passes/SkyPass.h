#pragma once

#include "Engine/Render/Lighting/RenderSettings.h"
#include "Engine/Render/Passes/FrameUniforms.h"

namespace varnel {

/// The sky of RenderSettings, eased from one sky material to the next, and what it lends the rest of the frame:
/// the fog's colour and the tint of the ambient light.
class SkyPass {
public:
    /// Seconds for most of a change of sky to show.
    static constexpr float kEaseSeconds = 1.5f;

    SkyPass();

    /// Moves the look `seconds` of real time towards the scene's sky, and fills in the frame's air.
    void Advance(float seconds, FrameUniforms& frame);
    /// Fills what the opaque scene left, at the far plane.
    void Draw(const FrameUniforms& frame, Vec2 cloudOffset);

private:
    /// The sky's properties as they are now on screen, which the Sky shader's own list names.
    ShaderProperties _current;
    Handle<Material> _shown;
    Handle<Material> _defaultSky;
    Handle<Material> _defaultClouds;
    std::optional<Gl::Program> _program;
};

} // namespace varnel
