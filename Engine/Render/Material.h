#pragma once

#include "Engine/Assets/Asset.h"

namespace varnel {

/// Values for a shader's uniforms, by name.
class ShaderProperties : public Asset {
public:
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, Vec4> vectors;

    [[nodiscard]] bool HasFloat(std::string_view name) const { return floats.Contains(name); }
    [[nodiscard]] bool HasColor(std::string_view name) const { return colors.Contains(name); }
    [[nodiscard]] bool HasProperty(std::string_view name) const;
    /// A missing property reads as 0, or as clear.
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { floats[name] = value; }
    void SetColor(std::string_view name, Color value) { colors[name] = value; }

    VARNEL_CLASS(ShaderProperties, Asset, floats, colors, vectors)
};

/// Two source files of Content/Shaders, and the value of every property that a material leaves out.
/// Content/Shaders/Shaders.json lists the shaders and explains their properties:
///
/// - "Standard": toon-lit vertex colours.
/// - "Facade": the same with windows. uv counts window cells (about 3 m by 3.5 m): a wall from (0, 0) to (8, 20) has
///   twenty storeys of eight windows. u also packs the window style and which windows are lit (FacadeU in
///   FacadeMesh.h); whole numbers added to v light other windows too.
///   Faces with v of 0 or less, and faces that are not upright, are plain, so one mesh can hold a whole block.
///   Windows light up with "_EMISSION".
/// - "Unlit", "Water", "Sky" and "Clouds".
class Shader : public ShaderProperties {
public:
    std::string vertex = "Surface.vert";
    std::string fragment;

    VARNEL_CLASS(Shader, ShaderProperties, vertex, fragment)
};

/// Only opaque surfaces cast shadows and have ink outlines.
VARNEL_DEFINE_ENUM(BlendMode, Opaque, Alpha, Additive)

/// A colour's red, green and blue as the shaders light them: from gamma 2.2, as `toLinear` of Frame.glsl does.
[[nodiscard]] inline Vec3 LinearRgb(Color color) {
    constexpr float kGamma = 2.2f;
    return glm::pow(glm::max(color.Rgb(), Vec3(0)), Vec3(kGamma));
}

/// How a surface is drawn. Changing a loaded material changes everything that uses it.
class Material : public ShaderProperties {
public:
    static constexpr std::string_view kEmission = "_EMISSION";

    /// "Standard" when absent.
    Handle<Shader> shader;
    BlendMode blend = BlendMode::Opaque;
    bool isDoubleSided = false;
    /// Each is a #define in the shader.
    std::vector<std::string> keywords{std::string(kEmission)};

    [[nodiscard]] bool IsKeywordEnabled(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool isEnabled);

    [[nodiscard]] std::unique_ptr<Material> Copy() const;

    VARNEL_CLASS(Material, ShaderProperties, shader, blend, isDoubleSided, keywords)
};

} // namespace varnel
