/*
 * Builds a pyramid of shrinking textures from the scene's colour and lays the result over the
 * picture. Execute prefilters the source into the first down level, halves and blurs its way to
 * the smallest, then climbs back, mixing each level with the one below; Composite draws the
 * outcome into the bound target. Execute must run first, since it makes the programs and picks the
 * format the levels share. The texture it returns belongs to the pass and may be replaced by a
 * later Execute.
 */
#include "Engine/Render/Post/CustomPostProcessPass.h"

namespace varnel {

namespace {

/// The exact sRGB curve, which the bloom's threshold is given in.
float GammaToLinear(float value) {
    constexpr float kLinearPart = 0.04045f;
    // The default threshold of 0.9 comes out as about 0.787 in linear light.
    return value <= kLinearPart ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

std::vector<std::string> Define(std::string_view name) {
    return {std::string(name)};
}

} // namespace

int CustomPostProcessPass::LevelCount(Gl::Size cameraSize, int maxIterations) {
    const int width = cameraSize.x >> 1;
    const int height = cameraSize.y >> 1;
    // The 1 keeps log2 away from 0, whose result would be minus infinity and could not be
    // converted to int.
    const int largest = std::max({width, height, 1});
    // A camera of 1920 by 1080 starts at 960 wide: log2 gives 9.9, less one is 8.9, so 8 levels
    // fit and the default maximum of 6 decides.
    const int fit = static_cast<int>(std::floor(std::log2(static_cast<float>(largest)) - 1));
    const int levels = fit < 1 ? 1 : std::min(fit, maxIterations);
    // The upper bound keeps level indices inside the two mip arrays; the lower one catches a
    // maximum of 0 or less.
    return std::clamp(levels, 1, k_MaxPyramidSize);
}

std::vector<Gl::Size> CustomPostProcessPass::LevelSizes(Gl::Size cameraSize, int maxIterations) {
    std::vector<Gl::Size> sizes;
    Gl::Size size{std::max(cameraSize.x >> 1, 1), std::max(cameraSize.y >> 1, 1)};
    for (int i = 0; i < LevelCount(cameraSize, maxIterations); ++i) {
        sizes.push_back(size);
        // Halves and rounds as Execute does: 540 rows become 270, 135, then 67.
        size = {std::max(1, size.x >> 1), std::max(1, size.y >> 1)};
    }
    return sizes;
}

CustomPostProcessPass::Inputs CustomPostProcessPass::InputsOf(const BenDayBloomEffectComponent& bloom) {
    const float threshold = GammaToLinear(bloom.threshold.value);
    // Scatter is squeezed into 0.05 to 0.95, so 0.7 gives 0.68.
    return {.params = {0.05f + 0.9f * Clamp01(bloom.scatter.value), static_cast<float>(bloom.clamp.value), threshold,
                       threshold * 0.5f},
            .intensity = bloom.intensity.value,
            .cutoff = bloom.dotsCutoff.value,
            .density = static_cast<float>(bloom.dotsDensity.value),
            .direction = {bloom.scrollDirection.value, 0, 0}};
}

const Gl::Texture& CustomPostProcessPass::Execute(const Gl::Texture& source, const BenDayBloomEffectComponent& bloom,
                                                  int mostLevels) {
    // The braces fill Programs in the order its members are declared, so the two must change
    // together.
    if (!_programs)
        _programs.emplace(Programs{{"Fullscreen.vert", "Bloom.frag", Define("PREFILTER")},
                                   {"Fullscreen.vert", "Bloom.frag", Define("DOWNSAMPLE")},
                                   {"Fullscreen.vert", "Bloom.frag", Define("BLUR")},
                                   {"Fullscreen.vert", "Bloom.frag", Define("UPSAMPLE")},
                                   {"Fullscreen.vert", "Composite.frag"}});
    if (!_hdrFormat)
        _hdrFormat = Gl::CanRenderTo(Gl::Format::PackedFloat) ? Gl::Format::PackedFloat : Gl::Format::Rgba8;

    const Inputs inputs = InputsOf(bloom);
    const Gl::Size cameraSize = source.GetSize();
    const int levels = std::min(LevelCount(cameraSize, bloom.maxIterations.value), std::max(mostLevels, 1));
    _lastLevelCount = levels;
    Gl::Size size{std::max(cameraSize.x >> 1, 1), std::max(cameraSize.y >> 1, 1)};
    for (int i = 0; i < levels; ++i) {
        Ensure(m_BloomMipUp[i], size);
        Ensure(m_BloomMipDown[i], size);
        size = {std::max(1, size.x >> 1), std::max(1, size.y >> 1)};
    }
    Gl::SetState({});
    // A uniform stays with its program, so setting these once serves every blit below.
    for (const Gl::Program* program : {&_programs->prefilter, &_programs->upsample}) {
        program->Use();
        program->Set("_Params", inputs.params);
    }
    Blit(_programs->prefilter, source, *m_BloomMipDown[0]);
    // The up level is scratch space here: it takes the halved picture, and the blur writes the
    // finished one to the down level of the same size.
    for (int i = 1; i < levels; ++i) {
        Blit(_programs->downsample, m_BloomMipDown[i - 1]->texture, *m_BloomMipUp[i]);
        Blit(_programs->blur, m_BloomMipUp[i]->texture, *m_BloomMipDown[i]);
    }
    // The smallest level has no upsampled picture, so the climb starts from its blurred one. With
    // three levels, up 1 mixes down 1 with down 2, then up 0 mixes down 0 with up 1.
    for (int i = levels - 2; i >= 0; --i) {
        const Gl::Texture& lower = i == levels - 2 ? m_BloomMipDown[i + 1]->texture : m_BloomMipUp[i + 1]->texture;
        _programs->upsample.Use();
        // Goes to unit 1 because Blit puts its own source on unit 0.
        _programs->upsample.Set("_SourceTexLowMip", lower, 1);
        Blit(_programs->upsample, m_BloomMipDown[i]->texture, *m_BloomMipUp[i]);
    }
    // With one level nothing went up the pyramid: the prefiltered level is the bloom.
    return levels == 1 ? m_BloomMipDown[0]->texture : m_BloomMipUp[0]->texture;
}

void CustomPostProcessPass::Composite(const Gl::Texture& scene, const Gl::Texture& bloomTexture,
                                      const BenDayBloomEffectComponent& bloom, Gl::Size outputSize, float time,
                                      float saturation) {
    const Inputs inputs = InputsOf(bloom);
    const Gl::Program& program = _programs->composite;
    program.Use();
    program.Set("sceneColor", scene, 0);
    program.Set("_Bloom_Texture", bloomTexture, 1);
    program.Set("_BloomIntensity", inputs.intensity);
    program.Set("_Cutoff", inputs.cutoff);
    program.Set("_Density", inputs.density);
    program.Set("_Direction", inputs.direction);
    program.Set("time", time);
    program.Set("saturation", saturation);
    program.Set("outputSize", Vec2(outputSize));
    Gl::SetState({});
    Gl::DrawFullscreen();
}

CustomPostProcessPass::Level& CustomPostProcessPass::Ensure(std::optional<Level>& level, Gl::Size size) {
    if (!level || level->texture.GetSize() != size || level->texture.GetFormat() != *_hdrFormat) {
        // The old level is released before the new one is made, so the two do not take up memory
        // together.
        level.reset();
        Gl::Texture texture(size, *_hdrFormat, Gl::Filter::Linear);
        Gl::Framebuffer target(&texture, nullptr);
        level.emplace(Level{std::move(texture), std::move(target)});
    }
    return *level;
}

void CustomPostProcessPass::Blit(const Gl::Program& program, const Gl::Texture& source, const Level& destination) {
    destination.target.Bind();
    program.Use();
    program.Set("sourceTexture", source, 0);
    // One texel of the source, not of the destination: a source of 960 by 540 gives 1/960 and
    // 1/540.
    program.Set("texelSize", 1.0f / Vec2(source.GetSize()));
    Gl::DrawFullscreen();
}

} // namespace varnel
