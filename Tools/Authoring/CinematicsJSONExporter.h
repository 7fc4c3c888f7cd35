#pragma once

#include "Engine/Core/Json.h"
#include "Scripts/MissionSystem/Cinematics/CinematicsDataSO.h"

#include <filesystem>

namespace varnel {

/// Writes cinematic scenes as indented JSON for reading outside the game: one scene in full, one in the short form
/// inside an array, or every scene of the cinematics container in the short form. Each logs its outcome and returns
/// false after a failure, which leaves no file behind.
class CinematicsJSONExporter {
public:
    Handle<CinematicsDataSO> cinematicsDataSO;
    std::filesystem::path outputPath = "Assets/_Loadables/Cinematics/exported_cinematics.json";

    bool ExportToJSON() const;
    bool ExportMultipleToJSON() const;
    bool ExportAllFromContainer() const;
    /// Logs the short form of the scene; writes nothing.
    bool PreviewJSON() const;

    /// Every key of a scene, in the format's order; the ones a form does not fill are null.
    [[nodiscard]] static Json FullForm(const CinematicsDataSO& scene);
    /// Only the actors and the cinematics; the other keys are null.
    [[nodiscard]] static Json ShortForm(const CinematicsDataSO& scene);
    /// Every key of a cinematic; those its kind does not use are null, and the speed 0.
    [[nodiscard]] static Json CreateCinematicJSON(const Cinematic& cinematic);
    [[nodiscard]] static Json CreateNPCToSpawnJSON(const NPCToSpawn& npc);
};

} // namespace varnel
