#pragma once

#include "Engine/Render/Gl/Gl.h"

namespace varnel {

/// The uniforms of Frame.glsl and Lighting.glsl: what every surface of one frame shares. Colours are linear.
struct FrameUniforms {
    static constexpr int kMostPointLights = 8;

    Mat4 viewProjection{1};
    Mat4 inverseViewProjection{1};
    Vec3 cameraPosition = kZero;
    Vec3 cameraRight = kRight;
    Vec3 cameraUp = kUp;
    Vec2 clipPlanes{0.3f, 2000};
    /// Radians of the view's height.
    float fieldOfView = 1;
    float time = 0;

    /// Towards the sun, lifted for lighting; and where the sun really is, for the sky.
    Vec3 sunDirection = kUp;
    Vec3 sunSkyDirection = kUp;
    Vec3 sunColor{1};
    Vec3 ambientColor{0.3f};
    Vec3 fogColor{0.5f};
    float fogDensity = 0;
    Vec3 streetGlow = kZero;
    float streetGlowHeight = 1;

    /// From the world to the shadow map's 0..1 cube. The map is always bound, so that its sampler never shares a
    /// unit with another kind; without shadows it is a blank one.
    Mat4 shadowMatrix{1};
    const Gl::Texture* shadowMap = nullptr;
    bool hasShadows = false;

    /// Position and range, then colour, for each.
    std::array<Vec4, std::size_t{2} * kMostPointLights> pointLights{};
    int pointLightCount = 0;

    /// For the program in use.
    void Apply(const Gl::Program& program) const;
};

/// The texture units of the shadow map and of the skinned meshes' bone palette; the lower ones are the passes' own.
inline constexpr int kShadowUnit = 7;
inline constexpr int kBonePaletteUnit = 6;

} // namespace varnel
