#pragma once

#include "Engine/Objects/Reflect.h"

namespace varnel {

/// Authored data that is shared by reference. The AssetLibrary owns the ones it loads until the world ends.
class Asset : public Object {
public:
    [[nodiscard]] const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Fills the asset from its entry in a content file; by default, its listed fields.
    virtual void Read(const Json& json, ContentReader& reader) { reader.ReadObject(*this, json); }

    /// Runs once the asset is loaded and the assets it refers to are enabled.
    virtual void OnEnable() {}
    /// Runs as the world ends, after the scenes are gone.
    virtual void OnDisable() {}

private:
    std::string _name;

    VARNEL_CLASS(Asset, Object)
};

/// The game's named colours. Content may use these names wherever it gives a colour.
class Palette : public Asset {
public:
    OrderedMap<std::string, Color> colors;

    VARNEL_CLASS(Palette, Asset, colors)
};

} // namespace varnel
