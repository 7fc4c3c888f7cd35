/*
 * Turns each authoring verb into an exit status: build an AuthoringWorld over the content files,
 * look up the asset or scene object by name, and hand it to the exporter, generator or method that
 * does the work. The world comes before any use of Assets(), Scenes() or a manager's Instance()
 * and stays in scope until the verb returns, since the work runs against it. A failed lookup logs
 * an error and ends the verb before anything is written. Invoke is the general case, going through
 * Target to find the object and Call to run the method and judge its outcome.
 */
#include "Tools/Authoring/AuthoringCommands.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Core/Assets/GameAssetDatabaseMigrationUtility.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Tools/Authoring/AuthoringWorld.h"
#include "Tools/Authoring/CinematicsJSONExporter.h"
#include "Tools/Authoring/CombatLocationConfigGenerator.h"
#include "Tools/Authoring/MissionJSONGenerator.h"
#include "Tools/Authoring/SkillConfigGenerator.h"

#include <ostream>

namespace varnel::Authoring {
namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

int Status(bool isSuccess) {
    return isSuccess ? kSuccess : kFailure;
}

// Gives the name of the GameAssetDatabase method for a kind, or nothing for an unknown one.
// ExportAssets calls the method by this text, so a method renamed there must be renamed here too;
// the compiler will not notice.
std::optional<std::string> SaveMethod(std::string_view kind) {
    static constexpr std::pair<std::string_view, std::string_view> kMethods[] = {
        {"", "SaveAllAssetsToFile"},
        {"all", "SaveAllAssetsToFile"},
        {"character", "SaveCharacterAssetsToFile"},
        {"cinematic", "SaveCinematicAssetsToFile"},
        {"cutscene", "SaveCutsceneAssetsToFile"},
        {"audio", "SaveAudioAssetsToFile"},
        {"animation", "SaveAnimationAssetsToFile"},
        {"template", "SaveTemplateAssetsToFile"},
        {"sprite", "SaveSpriteAssetsToFile"},
    };
    for (const auto& [name, method] : kMethods)
        if (name == kind)
            return std::string(method);
    return std::nullopt;
}

/// Absent, with an error, when the object has no component of that class.
Component* FindComponent(const SceneObject& object, std::string_view className) {
    const TypeInfo* type = TypeInfo::Find(className);
    if (type)
        for (const std::unique_ptr<Component>& component : object.Components())
            if (component->GetTypeInfo().IsA(*type))
                return component.get();
    // Reached both when the class name is unknown and when the object merely lacks such a
    // component; the message is the same.
    Log::Error("{} has no component {}", object.Name(), className);
    return nullptr;
}

/// The object whose method to call; null after an error.
Object* Target(const Operation& operation, AuthoringWorld& world) {
    // Without a scene the target is an asset of whatever type, and a component name given along
    // with it is not looked at.
    if (operation.scene.empty()) {
        const Handle<Asset> asset = Assets().Load(operation.target, Asset::StaticTypeInfo());
        if (!asset)
            Log::Error("There is no asset named {}", operation.target);
        return asset.Get();
    }
    if (!world.LoadScene(operation.scene))
        return nullptr;
    const Handle<SceneObject> object = Scenes().Find(operation.target);
    if (!object) {
        Log::Error("Scene {} has no object named {}", operation.scene, operation.target);
        return nullptr;
    }
    return FindComponent(*object, operation.component);
}

// Parses the arguments, calls the method by name and prints what it returns. Problems with the
// arguments, exceptions from the method and an unknown method name each end in a logged error and
// a failure status.
int Call(Object& target, const Operation& operation, std::ostream& out) {
    Json::Array arguments;
    try {
        const Json parsed = Json::Parse(operation.arguments);
        // A JSON null counts as an empty argument list; another value that is not an array ends in
        // the catch below.
        arguments = parsed.IsNull() ? Json::Array{} : parsed.AsArray();
    } catch (const JsonError& error) {
        Log::Error("The arguments are not a JSON array: {}", error.what());
        return kFailure;
    }
    std::optional<Json> result;
    // Taken just before the call, so that errors logged earlier, such as while the scene was
    // loading, are not held against the method.
    const int errorsBefore = Log::ErrorCount();
    try {
        result = Assets().Invoke(target, operation.method, arguments);
    } catch (const std::exception& error) {
        Log::Error("{}.{} failed: {}", target.ClassName(), operation.method, error.what());
        return kFailure;
    }
    // An empty optional means that the class lists no such method, whereas a JSON null inside it
    // means that the method ran and returned nothing.
    if (!result) {
        Log::Error("{} has no operation {}", target.ClassName(), operation.method);
        return kFailure;
    }
    if (!result->IsNull())
        out << result->Dump(2) << '\n';
    // An operation that returns nothing tells of its failure only in the log.
    const bool hasLoggedError = Log::ErrorCount() > errorsBefore;
    // Only a bool is read as a verdict. A method that returns 0 or an empty array succeeds, one
    // that returns false fails although its result has been printed, and one that returns true
    // after logging an error fails too.
    return Status(!hasLoggedError && (!result->IsBool() || result->AsBool()));
}

} // namespace

int ExportAssets(const ContentFiles& files, std::string_view kind, const std::filesystem::path& output) {
    // Looked up before the world is built, so a mistyped kind fails without that work.
    const std::optional<std::string> method = SaveMethod(kind);
    if (!method) {
        Log::Error("There is no asset kind {}", kind);
        return kFailure;
    }
    AuthoringWorld world(files);
    GameAssetDatabase& database = GameAssetDatabase::Instance();
    // An empty optional never equals Json(true), so a method that the database does not list fails
    // just like one that answers false.
    return Status(Assets().Invoke(database, *method, std::array{Json(output.string())}) == Json(true));
}

int ExportMission(const ContentFiles& files, std::string_view mission, const std::filesystem::path& output) {
    AuthoringWorld world(files);
    const Handle<MissionSequence> sequence = Assets().Load<MissionSequence>(mission);
    if (!sequence) {
        Log::Error("There is no mission named {}", mission);
        return kFailure;
    }
    const std::optional<std::string> text = MissionJSONGenerator::GenerateJSONFromMissionSequence(*sequence);
    // The file is written only if there is text, so a failed generation leaves an existing output
    // file as it was.
    return Status(text && WriteExport(output, *text));
}

int ExportCinematics(const ContentFiles& files, std::string_view scene, const std::filesystem::path& output) {
    AuthoringWorld world(files);
    CinematicsJSONExporter exporter;
    exporter.outputPath = output;
    if (scene.empty())
        return Status(exporter.ExportAllFromContainer());
    exporter.cinematicsDataSO = Assets().Load<CinematicsDataSO>(scene);
    if (!exporter.cinematicsDataSO) {
        Log::Error("There is no cinematic scene named {}", scene);
        return kFailure;
    }
    return Status(exporter.ExportToJSON());
}

int ExportCombatLocations(const ContentFiles& files, std::string_view scene, std::string_view object,
                          const std::filesystem::path& output) {
    AuthoringWorld world(files);
    if (!world.LoadScene(scene))
        return kFailure;
    const Handle<SceneObject> root = Scenes().Find(object);
    if (!root) {
        Log::Error("Scene {} has no object named {}", scene, object);
        return kFailure;
    }
    CombatLocationConfigGenerator generator;
    // The generator takes folder and file name apart: "out/fights.json" becomes "out" and
    // "fights.json", and a bare "fights.json" leaves the folder empty.
    generator.outputPath = output.parent_path();
    generator.outputFileName = output.filename().string();
    return Status(generator.GenerateCombatLocationConfig(*root));
}

int ExportSkillConfig(const ContentFiles& files, const std::filesystem::path& output) {
    AuthoringWorld world(files);
    SkillConfigGenerator generator;
    return Status(WriteExport(output, generator.Generate(SkillManagerSO::Instance())));
}

int Migrate(const ContentFiles& files) {
    AuthoringWorld world(files);
    // The migration is a component, so it needs an object to sit on; this one is created in the
    // verb's own world.
    auto& utility = Scenes().Create("Migration").AddComponent<GameAssetDatabaseMigrationUtility>();
    utility.MigrateFromMyAssetManagerSO();
    // Validation runs only after a migration that reports itself completed, and both must hold for
    // success.
    return Status(utility.migrationCompleted && utility.ValidateMigration());
}

int Invoke(const ContentFiles& files, const Operation& operation, std::ostream& out) {
    // Refused before the world is built, because a scene object is only the holder; the method is
    // called on one of its components.
    if (!operation.scene.empty() && operation.component.empty()) {
        Log::Error("Name the component whose operation to call");
        return kFailure;
    }
    // A scene's components are called as in the editor while the scene plays: awake, and known to each other.
    AuthoringWorld world(files, !operation.scene.empty());
    // Target hands back a plain pointer and has already logged the reason when it is null. The
    // world above must stay alive until Call has returned.
    Object* target = Target(operation, world);
    return target ? Call(*target, operation, out) : kFailure;
}

} // namespace varnel::Authoring
