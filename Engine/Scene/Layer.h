#pragma once

#include "Engine/Objects/Reflect.h"

namespace varnel {

/// One of the 32 layers that ProjectSettings names. In content, its name.
struct Layer {
    static constexpr int kCount = 32;

    int index = 0;

    /// Throws std::invalid_argument for a name that the project does not list.
    [[nodiscard]] static Layer Named(std::string_view name);
    [[nodiscard]] std::string Name() const;
    bool operator==(const Layer&) const = default;

    void ReadJson(const Json& json, ContentReader& reader);
    [[nodiscard]] Json WriteJson() const { return Name(); }

    VARNEL_RECORD(Layer, index)
};

/// A set of layers. In content, a list of their names or "All".
struct LayerMask {
    std::int64_t bits = 0;

    [[nodiscard]] static constexpr LayerMask All() { return {(std::int64_t{1} << Layer::kCount) - 1}; }
    [[nodiscard]] static constexpr LayerMask Of(Layer layer) { return {std::int64_t{1} << layer.index}; }

    [[nodiscard]] constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    /// The lowest layer in the set; layer 0 for an empty one.
    [[nodiscard]] Layer First() const;
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits & All().bits}; }
    bool operator==(const LayerMask&) const = default;

    void ReadJson(const Json& json, ContentReader& reader);
    [[nodiscard]] Json WriteJson() const;

    VARNEL_RECORD(LayerMask, bits)
};

} // namespace varnel
