/*
 * Turns cinematic scenes into JSON documents, then writes them to outputPath or logs them as a
 * preview. The full form is the short form with more keys filled in, and the short form is put
 * together from one record per actor and one per cinematic. The three exports check their source
 * first, then hand a builder to Export, which builds, writes and logs in one place. The finished
 * document comes back from there, so the closing counts describe what was really written.
 */
#include "Tools/Authoring/CinematicsJSONExporter.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Scripts/MissionSystem/Cinematics/MoveCinematics.h"
#include "Scripts/MissionSystem/Cinematics/SimpleCinematics.h"
#include "Tools/Authoring/AuthoringWorld.h"

namespace varnel {
namespace {

constexpr int kIndent = 2;

/// A scene's keys in order, all null; each form fills its own.
Json EmptyScene() {
    // Starting from the whole set of keys means that a key which a form leaves alone is still
    // written, as null, instead of being absent.
    return Json::Members{{"id", Json()},         {"description", Json()},  {"npcsToSpawn", Json()},
                         {"cinematics", Json()}, {"requirements", Json()}, {"requirementsByNpc", Json()}};
}

// Cinematic points and rotations are arrays, while an actor's position goes through Point as an
// object: (1, 2, 3) becomes [1, 2, 3] here and {"x": 1, "y": 2, "z": 3} there.
Json Triple(Vec3 value) {
    return Json::Array{value.x, value.y, value.z};
}

Json Point(Vec3 value) {
    return Json::Members{{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

Json Strings(const std::vector<std::string>& values) {
    // Begins as an array, not as a null value, so that an empty list is written as [].
    Json json = Json::Array{};
    for (const std::string& value : values)
        json.Push(value);
    return json;
}

Json RequirementsJSON(const std::vector<std::string>& animations, const std::vector<std::string>& sounds) {
    return Json::Members{{"animationIds", Strings(animations)}, {"audioIds", Strings(sounds)}};
}

// Fills what camera moves and plain moves share. The rotation is left to the caller, because only
// the camera branch writes one.
void FillMove(Json& json, std::string_view type, const MoveCinematic& move) {
    json.Set("type", type);
    json.Set("p0", Triple(move.P0));
    json.Set("p1", Triple(move.P1));
    json.Set("speed", move.Speed);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::size_t Length(const Json& array) {
    // Anything that is not an array counts as 0, so the log lines can ask for a length without
    // checking the kind first.
    return array.IsArray() ? array.AsArray().size() : 0;
}

/// Builds the document and writes it whole, making the folder when missing. A failure of either is logged after
/// `failure` and answered with false; nothing is thrown.
template <class Build>
std::optional<Json> Export(const std::filesystem::path& path, std::string_view success, std::string_view failure,
                           Build build) {
    try {
        // The builder runs inside the try and before the disk is touched: an exception from it is
        // logged like a write error, and no folder has been made by then.
        Json json = build();
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        WriteFileAtomically(path, json.Dump(kIndent));
        Log::Info("{}{}", success, path.string());
        return json;
    } catch (const std::exception& error) {
        Log::Error("{}{}", failure, error.what());
        return std::nullopt;
    }
}

} // namespace

Json CinematicsJSONExporter::CreateNPCToSpawnJSON(const NPCToSpawn& npc) {
    return Json::Members{{"type", npc.Type},
                         {"id", npc.ID},
                         {"position", Point(npc.Position)},
                         {"rotation", npc.Rotation},
                         {"animationId", npc.AnimationID}};
}

Json CinematicsJSONExporter::CreateCinematicJSON(const Cinematic& cinematic) {
    // All keys are laid down before the kind is known, so every record has the same keys in the
    // same order. The branches below only replace the values that their kind uses.
    Json json = Json::Members{{"type", Json()}, {"npcId", cinematic.NPCID}, {"p0", Json()},          {"p1", Json()},
                              {"speed", 0.0f},  {"rotation", Json()},       {"animationId", Json()}, {"audio", Json()}};
    // The camera test must come before the move test. A CameraCinematic is also accepted as a
    // MoveCinematic, as the call to FillMove shows, so in the other order it would be written as
    // "movecinematic" and lose its rotation.
    if (const auto* camera = dynamic_cast<const CameraCinematic*>(&cinematic)) {
        FillMove(json, "cameracinematic", *camera);
        json.Set("rotation", Triple(camera->Rotation));
    } else if (const auto* move = dynamic_cast<const MoveCinematic*>(&cinematic)) {
        FillMove(json, "movecinematic", *move);
    } else if (const auto* animation = dynamic_cast<const PlayAnimationCinematic*>(&cinematic)) {
        json.Set("type", "playanimationcinematic");
        json.Set("animationId", animation->AnimationID);
    } else if (dynamic_cast<const WaitForAllCinematicsFinished*>(&cinematic)) {
        json.Set("type", "waitforallcinematicsfinished");
    } else if (dynamic_cast<const RotateAroundCameraCinematic*>(&cinematic)) {
        json.Set("type", "rotatearoundcameracinematic");
    } else {
        // An unknown kind still gets a record, so the cinematics around it keep their places. Its
        // type is the class name in lower case, for example "fadecinematic" for a class called
        // FadeCinematic, and its own values stay null.
        Log::Warning("Unknown cinematic type: {}", cinematic.ClassName());
        json.Set("type", ToLower(cinematic.ClassName()));
    }
    // "audio" stays null both without a config and with one whose id is empty, so a reader has
    // just one case for no sound.
    if (cinematic.AudioConfig && !cinematic.AudioConfig->AudioId.empty()) {
        const CinematicAudioConfig& audio = *cinematic.AudioConfig;
        json.Set("audio", Json::Members{{"audioId", audio.AudioId},
                                        {"bus", audio.Bus},
                                        {"volume", audio.Volume},
                                        {"spatial", audio.Spatial},
                                        {"followNpcId", audio.FollowNpcId}});
    }
    return json;
}

Json CinematicsJSONExporter::FullForm(const CinematicsDataSO& scene) {
    // Builds on the short form, so a change to the actor or cinematic records there reaches this
    // form too.
    Json json = ShortForm(scene);
    json.Set("id", scene.CinematicID);
    json.Set("description", scene.Description);
    json.Set("requirements",
             RequirementsJSON(scene.GlobalRequirements.AnimationIds, scene.GlobalRequirements.AudioIds));
    // Without entries the key keeps its null from EmptyScene, whereas "requirements" is always an
    // object, with empty arrays when nothing is required.
    if (!scene.RequirementsByNpcList.empty()) {
        Json byNpc = Json::Members{};
        for (const RequirementsByNpc& entry : scene.RequirementsByNpcList)
            byNpc.Set(entry.NpcId, RequirementsJSON(entry.AnimationIds, entry.AudioIds));
        json.Set("requirementsByNpc", std::move(byNpc));
    }
    return json;
}

Json CinematicsJSONExporter::ShortForm(const CinematicsDataSO& scene) {
    Json json = EmptyScene();
    Json npcs = Json::Array{};
    for (const NPCToSpawn& npc : scene.NPCsToUse)
        npcs.Push(CreateNPCToSpawnJSON(npc));
    // Null entries of the scene's list are skipped, so the array can be shorter than the list:
    // three entries with a null in the middle give two records.
    Json cinematics = Json::Array{};
    for (const std::unique_ptr<Cinematic>& cinematic : scene.Cinematics)
        if (cinematic)
            cinematics.Push(CreateCinematicJSON(*cinematic));
    json.Set("npcsToSpawn", std::move(npcs));
    json.Set("cinematics", std::move(cinematics));
    return json;
}

bool CinematicsJSONExporter::ExportToJSON() const {
    // The handle has to be checked here, because the builder below dereferences it.
    if (!cinematicsDataSO) {
        Log::Error("CinematicsDataSO is not assigned!");
        return false;
    }
    const std::optional<Json> json =
        Export(outputPath, "CinematicsDataSO exported successfully to: ", "Error exporting CinematicsDataSO to JSON: ",
               [&] { return FullForm(*cinematicsDataSO); });
    if (json)
        Log::Info("Exported {} NPCs and {} cinematics", Length((*json)["npcsToSpawn"]), Length((*json)["cinematics"]));
    return json.has_value();
}

bool CinematicsJSONExporter::ExportMultipleToJSON() const {
    if (!cinematicsDataSO) {
        Log::Error("CinematicsDataSO is not assigned!");
        return false;
    }
    // The single scene is wrapped in an array of one, which gives the file the same outer shape as
    // the container export.
    const std::optional<Json> json = Export(
        outputPath, "Multiple CinematicsDataSO exported successfully to: ",
        "Error exporting CinematicsDataSO to JSON: ", [&] { return Json(Json::Array{ShortForm(*cinematicsDataSO)}); });
    if (json) {
        // front() has an element to return, since the builder above puts exactly one scene in the
        // array.
        const Json& scene = json->AsArray().front();
        Log::Info("Exported {} NPCs and {} cinematics", Length(scene["npcsToSpawn"]), Length(scene["cinematics"]));
    }
    return json.has_value();
}

bool CinematicsJSONExporter::ExportAllFromContainer() const {
    const CinematicsContainerSO* container = nullptr;
    // A std::runtime_error from Instance() becomes a null pointer, so that a container that cannot
    // be had and an empty one end in the same message. Exceptions of other types pass through to
    // the caller.
    try {
        container = &CinematicsContainerSO::Instance();
    } catch (const std::runtime_error&) {
        container = nullptr;
    }
    if (!container || container->CinematicsData.empty()) {
        Log::Error("CinematicsContainerSO is not available or has no data!");
        return false;
    }
    const std::optional<Json> scenes =
        Export(outputPath, "All CinematicsDataSO from container exported successfully to: ",
               "Error exporting CinematicsDataSO from container: ", [&] {
                   // Scenes follow the container's iteration order and null ones are left out. The
                   // container's key is not written, and the short form leaves "id" null as well.
                   // If every entry is null, the file holds [] and the export still succeeds.
                   Json all = Json::Array{};
                   for (const auto& [id, scene] : container->CinematicsData)
                       if (scene)
                           all.Push(ShortForm(*scene));
                   return all;
               });
    if (scenes)
        Log::Info("Exported {} cinematics data sets", Length(*scenes));
    return scenes.has_value();
}

bool CinematicsJSONExporter::PreviewJSON() const {
    if (!cinematicsDataSO) {
        Log::Error("CinematicsDataSO is not assigned!");
        return false;
    }
    try {
        // The whole text is made before the first log line, so a failure leaves only the error in
        // the log and no heading without a body.
        const std::string text = ShortForm(*cinematicsDataSO).Dump(kIndent);
        Log::Info("Preview of JSON output:");
        Log::Info("{}", text);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Error creating JSON preview: {}", error.what());
        return false;
    }
}

} // namespace varnel
