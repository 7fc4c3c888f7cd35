/*
 * Copies the frame's shared values into one program's uniforms; a pass calls it again for each
 * program it switches to, since uniforms belong to the program.
 */
#include "Engine/Render/Passes/FrameUniforms.h"

namespace varnel {

void FrameUniforms::Apply(const Gl::Program& program) const {
    program.Set("viewProjection", viewProjection);
    program.Set("inverseViewProjection", inverseViewProjection);
    program.Set("cameraPosition", cameraPosition);
    program.Set("cameraRight", cameraRight);
    program.Set("cameraUp", cameraUp);
    program.Set("time", time);
    program.Set("sunDirection", sunDirection);
    program.Set("sunSkyDirection", sunSkyDirection);
    program.Set("sunColor", sunColor);
    program.Set("ambientColor", ambientColor);
    program.Set("fogColor", fogColor);
    program.Set("fogDensity", fogDensity);
    program.Set("streetGlow", streetGlow);
    program.Set("streetGlowHeight", streetGlowHeight);
    program.Set("shadowStrength", hasShadows ? 1.0f : 0.0f);
    program.Set("shadowMatrix", shadowMatrix);
    if (shadowMap)
        program.Set("shadowMap", *shadowMap, kShadowUnit);
    // Each light takes two vectors, so three lights send the first six. The count must stay within
    // 0 and kMostPointLights, or first() would reach past the array.
    program.Set("pointLights", std::span<const Vec4>(pointLights).first(2 * static_cast<std::size_t>(pointLightCount)));
    program.Set("pointLightCount", pointLightCount);
}

} // namespace varnel
