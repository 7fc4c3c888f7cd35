/*
 * Looks up shader values by name and edits a material's keywords. SetKeyword adds a keyword only
 * when it is absent, so repeated calls leave one entry.
 */
#include "Engine/Render/Material.h"

namespace varnel {

VARNEL_REGISTER(ShaderProperties)
VARNEL_REGISTER(Shader)
VARNEL_REGISTER(Material)

bool ShaderProperties::HasProperty(std::string_view name) const {
    return HasFloat(name) || HasColor(name) || vectors.Contains(name);
}

float ShaderProperties::GetFloat(std::string_view name) const {
    // Reading a missing name adds no entry, unlike the [] that SetFloat uses.
    const float* value = floats.Find(name);
    return value ? *value : 0;
}

Color ShaderProperties::GetColor(std::string_view name) const {
    const Color* value = colors.Find(name);
    return value ? *value : Colors::kClear;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool isEnabled) {
    if (!isEnabled)
        std::erase(keywords, keyword);
    else if (!IsKeywordEnabled(keyword))
        keywords.emplace_back(keyword);
}

std::unique_ptr<Material> Material::Copy() const {
    std::unique_ptr<Material> copy = CloneOf(*this);
    // Set explicitly, so the copy has the same name whatever the clone carries over.
    copy->SetName(Name());
    return copy;
}

} // namespace varnel
