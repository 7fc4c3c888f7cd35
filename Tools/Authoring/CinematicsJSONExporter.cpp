#include "Tools/Authoring/CinematicsJSONExporter.h"

#include "Engine/Core/Log.h"
#include "Tools/Authoring/AuthoringWorld.h"

namespace varnel {
namespace {

constexpr int kIndent = 2;

/// A scene's keys in order, all null; each form fills its own.
Json EmptyScene() {
    return Json::Members{{"id", Json()},         {"description", Json()},  {"npcsToSpawn", Json()},
                         {"cinematics", Json()}, {"requirements", Json()}, {"requirementsByNpc", Json()}};
}

std::size_t Length(const Json& array) {
    return array.IsArray() ? array.AsArray().size() : 0;
}

bool Write(const std::filesystem::path& path, const Json& json, std::string_view success, std::string_view failure) {
    try {
        if (!WriteExport(path, json.Dump(kIndent)))
            return false;
        Log::Info("{}{}", success, path.string());
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}{}", failure, error.what());
        return false;
    }
}

} // namespace

// The scene model has no actors, cinematics or requirements of its own yet: those arrays are empty and the
// requirements, which are written only when a scene has them, stay null.
Json CinematicsJSONExporter::FullForm(const CinematicsDataSO& scene) {
    Json json = EmptyScene();
    json.Set("id", "");
    json.Set("description", scene.Description);
    json.Set("npcsToSpawn", Json::Array{});
    json.Set("cinematics", Json::Array{});
    return json;
}

Json CinematicsJSONExporter::ShortForm(const CinematicsDataSO&) {
    Json json = EmptyScene();
    json.Set("npcsToSpawn", Json::Array{});
    json.Set("cinematics", Json::Array{});
    return json;
}

bool CinematicsJSONExporter::ExportToJSON() const {
    if (!cinematicsDataSO) {
        Log::Error("CinematicsDataSO is not assigned!");
        return false;
    }
    const Json json = FullForm(*cinematicsDataSO);
    if (!Write(outputPath, json,
               "CinematicsDataSO exported successfully to: ", "Error exporting CinematicsDataSO to JSON: "))
        return false;
    Log::Info("Exported {} NPCs and {} cinematics", Length(json["npcsToSpawn"]), Length(json["cinematics"]));
    return true;
}

bool CinematicsJSONExporter::ExportMultipleToJSON() const {
    if (!cinematicsDataSO) {
        Log::Error("CinematicsDataSO is not assigned!");
        return false;
    }
    const Json scene = ShortForm(*cinematicsDataSO);
    if (!Write(outputPath, Json::Array{scene},
               "Multiple CinematicsDataSO exported successfully to: ", "Error exporting CinematicsDataSO to JSON: "))
        return false;
    Log::Info("Exported {} NPCs and {} cinematics", Length(scene["npcsToSpawn"]), Length(scene["cinematics"]));
    return true;
}

bool CinematicsJSONExporter::ExportAllFromContainer() const {
    // The container of all scenes is not part of the game yet: AllSOManager keeps its place empty, and nothing has
    // scenes to export.
    Log::Error("CinematicsContainerSO is not available or has no data!");
    return false;
}

bool CinematicsJSONExporter::PreviewJSON() const {
    if (!cinematicsDataSO) {
        Log::Error("CinematicsDataSO is not assigned!");
        return false;
    }
    Log::Info("Preview of JSON output:");
    Log::Info("{}", ShortForm(*cinematicsDataSO).Dump(kIndent));
    return true;
}

} // namespace varnel
