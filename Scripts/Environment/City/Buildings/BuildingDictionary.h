#pragma once

#include "Scripts/Core/Singletons/SceneSingleton.h"

namespace varnel {

/// Buildings by name, as authored in the scene.
class BuildingDictionary : public SerializedSceneSingleton<BuildingDictionary> {
public:
    /// Absent for a name that is not listed.
    [[nodiscard]] Handle<SceneObject> GetBuilding(std::string_view key) const;

    /// Where the authored buildings were gathered from.
    std::vector<Handle<SceneObject>> _parents;
    OrderedMap<std::string, Handle<SceneObject>> Buildings;

    VARNEL_CLASS(BuildingDictionary, Component, _parents, Buildings)
};

} // namespace varnel
