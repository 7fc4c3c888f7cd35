#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Scene/SceneObject.h"

#include <filesystem>

namespace varnel {

/// Collects the fight locations laid out under one scene object for mission authoring: each direct child is a
/// location, and the direct children of its child "Spawn Points" are where its enemies stand. Coordinates and yaws
/// are rounded to whole numbers, halves to the even neighbour.
class CombatLocationConfigGenerator {
public:
    std::string outputFileName = "combatLocationConfig.json";
    std::filesystem::path outputPath = "Scripts/Environment/EditorHelper/";

    /// {"locations": [{"position": [x, y, z], "spawnPoints": [{"position": [x, y, z], "angle": degrees}]}]}, with
    /// yaws in [0, 360].
    [[nodiscard]] static Json Collect(const SceneObject& root);
    /// Writes the file under outputPath; false, with the error, when it cannot be written.
    bool GenerateCombatLocationConfig(const SceneObject& root) const;
};

} // namespace varnel
