/*
 * Eases a stored set of sky properties towards the current sky material and works out the frame's
 * ambient light, fog and street glow. Advance writes these into the FrameUniforms, so it must run
 * before any pass that applies them, Draw included. The blend lives in _current between frames,
 * and Draw sends that rather than the material itself.
 */
#include "Engine/Render/Passes/SkyPass.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Render/Passes/SurfaceDrawer.h"

namespace varnel {

namespace {

// The member pointer picks the floats or the colours, so one lookup serves both. The material's
// own value wins, then its shader's default, then `fallback`.
template <class T>
T PropertyOf(const Material& material, const OrderedMap<std::string, T> ShaderProperties::* list,
             const std::string& name, T fallback) {
    if (const T* own = (material.*list).Find(name))
        return *own;
    const Shader* shader = SurfaceDrawer::ShaderOf(material);
    if (const T* standard = shader ? (shader->*list).Find(name) : nullptr)
        return *standard;
    return fallback;
}

} // namespace

SkyPass::SkyPass()
    : _defaultSky(Assets().Load<Material>("SkyDay")), _defaultClouds(Assets().Load<Material>("Clouds")) {}

void SkyPass::Advance(float seconds, FrameUniforms& frame) {
    const RenderSettings& settings = Atmosphere();
    const Handle<Material> target = settings.skybox ? settings.skybox : _defaultSky;
    if (target) {
        // The first sky shows at once; later ones ease in.
        const float share = _shown ? 1 - std::exp(-std::max(seconds, 0.0f) / kEaseSeconds) : 1;
        // Set after `share` is worked out, because an empty _shown is what makes the first share
        // 1. Later, kEaseSeconds of time covers 1 - 1/e, about 63 percent, of the remaining
        // change, however many frames it is split into.
        _shown = target;
        const Shader* shader = SurfaceDrawer::ShaderOf(*target);
        if (shader)
            for (const auto& [name, standard] : shader->colors) {
                // Only names the shader lists are eased; a property found on the material alone is
                // not carried over.
                Color& now = _current.colors[name];
                now = Lerp(now, PropertyOf(*target, &ShaderProperties::colors, name, standard), share);
            }
        if (shader)
            for (const auto& [name, standard] : shader->floats) {
                float& now = _current.floats[name];
                now = Lerp(now, PropertyOf(*target, &ShaderProperties::floats, name, standard), share);
            }
    }
    // White leaves the ambient light as it is when the sky names no tint.
    const Color tint = _current.HasColor("_ShadowTint") ? _current.GetColor("_ShadowTint") : Colors::kWhite;
    frame.ambientColor = LinearRgb(settings.ambientLight) * tint.Rgb() + _current.GetColor("_LightFloor").Rgb();
    frame.fogColor = _current.HasColor("_FogColor") ? LinearRgb(_current.GetColor("_FogColor")) : Vec3(0.7f);
    frame.fogDensity = std::max(settings.fogDensity, 0.0f);
    frame.streetGlow = LinearRgb(settings.streetGlow);
    frame.streetGlowHeight = std::max(settings.streetGlowHeight, 0.01f);
}

void SkyPass::Draw(const FrameUniforms& frame, Vec2 cloudOffset) {
    // Built on the first draw, so constructing a SkyPass compiles nothing.
    if (!_program)
        _program.emplace("Fullscreen.vert", "Sky.frag");
    const Handle<Material> clouds = Atmosphere().clouds ? Atmosphere().clouds : _defaultClouds;
    _program->Use();
    frame.Apply(*_program);
    // Comes after the frame's uniforms, so a sky property of the same name would win.
    ApplyProperties(*_program, _current);
    _program->Set("cloudOffset", cloudOffset);
    // Without a cloud material both values are 0; the other fallbacks serve a material whose
    // shader names no such property either.
    _program->Set("cloudAlpha", clouds ? PropertyOf(*clouds, &ShaderProperties::floats, "_Alpha", 1.0f) : 0.0f);
    _program->Set("cloudCover", clouds ? PropertyOf(*clouds, &ShaderProperties::floats, "_Cover", 0.6f) : 0.0f);
    Gl::SetState({.testsDepth = true});
    Gl::DrawFullscreen();
}

} // namespace varnel
