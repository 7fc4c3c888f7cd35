/*
 * Converts layers and sets of layers between content and indices. A layer is an index into the
 * project's list of names and a set holds one bit per index, so looking up a name needs
 * ProjectSettings to be loadable.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Scene/ProjectSettings.h"

#include <bit>

namespace varnel {

Layer Layer::Named(std::string_view name) {
    const std::vector<std::string>& names = ProjectSettings::Current().layers;
    const auto index = std::ranges::find(names, name) - names.begin();
    // An absent name gives the end of the list, so the index equals its size. The second test
    // refuses a listed name beyond the 32 that a mask has room for.
    if (index >= std::ssize(names) || index >= kCount)
        throw std::invalid_argument(fmt::format("no layer is named \"{}\"", name));
    return {static_cast<int>(index)};
}

std::string Layer::Name() const {
    const std::vector<std::string>& names = ProjectSettings::Current().layers;
    return index < std::ssize(names) ? names[static_cast<std::size_t>(index)] : std::to_string(index);
}

void Layer::ReadJson(const Json& json, ContentReader& reader) {
    try {
        *this = Named(json.AsString());
    } catch (const std::invalid_argument& error) {
        reader.Error(error.what());
    }
}

Layer LayerMask::First() const {
    // countr_zero gives 64 for zero, which is no layer, hence the special case. Bits 0b1100 give
    // layer 2.
    return {bits == 0 ? 0 : std::countr_zero(static_cast<std::uint64_t>(bits))};
}

void LayerMask::ReadJson(const Json& json, ContentReader& reader) {
    std::vector<Layer> layers;
    const bool isAll = json == Json("All");
    if (!isAll)
        reader.Read(layers, json);
    *this = isAll ? All() : LayerMask{};
    for (const Layer layer : layers)
        *this = *this | Of(layer);
}

Json LayerMask::WriteJson() const {
    if (*this == All())
        return "All";
    Json names = Json::Array{};
    for (Layer layer; layer.index < Layer::kCount; ++layer.index)
        if (Contains(layer))
            names.Push(layer.Name());
    return names;
}

} // namespace varnel
