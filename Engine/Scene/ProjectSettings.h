#pragma once

#include "Engine/Assets/Asset.h"

namespace varnel {

/// The asset "Project": what the engine must know about the game before it loads anything.
class ProjectSettings : public Asset {
public:
    /// Throws AbsentObjectError when the content has none.
    [[nodiscard]] static const ProjectSettings& Current();

    /// The build's scenes by index. The game opens the first.
    std::vector<std::string> scenes;
    /// Objects start on the first.
    std::vector<std::string> layers;
    /// Data assets that the game loads, and so enables, as it starts, before its first scene: those that run without
    /// anything asking for them first, such as the input reader.
    std::vector<std::string> preloadedAssets;

    void OnLoaded(ContentReader& reader) override;

    VARNEL_CLASS(ProjectSettings, Asset, scenes, layers, preloadedAssets)
};

} // namespace varnel
