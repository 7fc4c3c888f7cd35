#pragma once

#include "Engine/Render/Gl/Gl.h"
#include "Engine/Render/Post/BenDayBloomEffectComponent.h"

namespace varnel {

/// The halftone bloom: a pyramid of ever smaller textures from half the camera's size down, and a composite that
/// lays the bloom over the picture as Ben-Day dots. Level textures are made on first use and again only when the
/// camera's size or the format changes.
class CustomPostProcessPass {
public:
    static constexpr int k_MaxPyramidSize = 16;

    /// The uniforms the passes of Bloom.frag and Composite.frag read, from the blended settings.
    struct Inputs {
        Vec4 params;
        float intensity = 1;
        float cutoff = 0.4f;
        float density = 10;
        Vec4 direction{0};
    };

    /// How many levels a camera of that size gets: always at least one, so that a tiny camera, or a maximum of 0,
    /// still blooms from its prefiltered level.
    [[nodiscard]] static int LevelCount(Gl::Size cameraSize, int maxIterations);
    /// The size of each level, largest first.
    [[nodiscard]] static std::vector<Gl::Size> LevelSizes(Gl::Size cameraSize, int maxIterations);
    /// "_Params": spread, clamp, threshold in linear light, and half that threshold as the knee.
    [[nodiscard]] static Inputs InputsOf(const BenDayBloomEffectComponent& bloom);

    /// Builds the bloom of `source`, a linear picture of `source.GetSize()`, with at most `mostLevels` levels
    /// whatever the settings say. Returns the level that the composite should read.
    const Gl::Texture& Execute(const Gl::Texture& source, const BenDayBloomEffectComponent& bloom, int mostLevels);
    /// Draws `scene` with its bloom into the bound target, which must cover `outputSize`.
    void Composite(const Gl::Texture& scene, const Gl::Texture& bloomTexture, const BenDayBloomEffectComponent& bloom,
                   Gl::Size outputSize, float time, float saturation);

    [[nodiscard]] int LastLevelCount() const { return _lastLevelCount; }

private:
    struct Level {
        Gl::Texture texture;
        Gl::Framebuffer target;
    };
    struct Programs {
        Gl::Program prefilter;
        Gl::Program downsample;
        Gl::Program blur;
        Gl::Program upsample;
        Gl::Program composite;
    };

    Level& Ensure(std::optional<Level>& level, Gl::Size size);
    void Blit(const Gl::Program& program, const Gl::Texture& source, const Level& destination);

    std::array<std::optional<Level>, k_MaxPyramidSize> m_BloomMipUp;
    std::array<std::optional<Level>, k_MaxPyramidSize> m_BloomMipDown;
    std::optional<Programs> _programs;
    std::optional<Gl::Format> _hdrFormat;
    int _lastLevelCount = 0;
};

} // namespace varnel
