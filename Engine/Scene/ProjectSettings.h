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

    void OnLoaded(ContentReader& reader) override;

    VARNEL_CLASS(ProjectSettings, Asset, scenes, layers)
};

} // namespace varnel
