/*
 * Runs the authoring commands over the shipped content, or over a copy with one file overridden,
 * and reads the results back from a temporary folder. A command answers 0 for success and 1 for
 * failure, and a failure is expected to leave error lines in the log as well. The recorder fails a
 * test that ends with such lines still in it, so a test that provokes a failure takes them out
 * with TakeErrors.
 */
#include "Tools/Authoring/AuthoringCommands.h"

#include "Scripts/Services/SkillConfig/SkillConfig.h"
#include "Tests/Support/WorldTest.h"

#include <sstream>

namespace varnel {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Keeps the order in which the object yields its keys, so that ElementsAreArray checks the order
// of the fields as well as their presence.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.AsObject())
        keys.push_back(key);
    return keys;
}

class AuthoringCommandsTest : public testing::Test {
protected:
    // A file that cannot be read gives a default Json, so the caller's checks fail on the content
    // instead of an empty optional being dereferenced.
    [[nodiscard]] Json Exported(const std::string& file) const {
        const std::optional<std::string> text = ReadFile(folder.Path() / file);
        return text ? Json::Parse(*text) : Json();
    }

    LogRecorder log;
    TemporaryFolder folder;
};

TEST_F(AuthoringCommandsTest, TheAssetDatabaseExportNestsEachKindsDocumentAsAString) {
    ASSERT_EQ(Authoring::ExportAssets(ShippedContent(), "", folder.Path() / "assets.json"), 0);
    const Json all = Exported("assets.json");
    EXPECT_THAT(Keys(all), ElementsAreArray({"databaseInfo", "characterAssets", "cinematicAssets", "cutsceneAssets",
                                             "audioAssets", "animationAssets", "prefabAssets", "spriteAssets"}));
    EXPECT_EQ(all["databaseInfo"]["name"], Json("GameAssetDatabase"));

    // Pairs each kind with the exact keys of its records, in order: a field that is added, dropped
    // or moved in the export fails the comparison below.
    const std::pair<std::string_view, std::vector<std::string>> kinds[] = {
        {"characterAssets", {"id", "displayName", "description", "characterType", "tags"}},
        {"cinematicAssets",
         {"id", "displayName", "description", "cinematicType", "estimatedDuration", "tags", "hasCinematicData",
          "cinematicDataDescription"}},
        {"cutsceneAssets",
         {"id", "displayName", "description", "cutsceneType", "duration", "tags", "hasCutscenePrefab",
          "cutscenePrefabName"}},
        {"audioAssets",
         {"id", "displayName", "description", "audioType", "defaultVolume", "isSpatial", "tags", "hasAudioClip",
          "audioClipName", "audioClipLength"}},
        {"animationAssets",
         {"id", "displayName", "description", "animationType", "defaultSpeed", "tags", "hasAnimationTransition",
          "animationTransitionType"}},
        {"prefabAssets", {"id", "displayName", "description", "prefabType", "tags", "hasPrefab", "prefabName"}},
        {"spriteAssets",
         {"id", "displayName", "description", "spriteType", "pivot", "isPixelPerfect", "tags", "hasSprite",
          "spriteName", "spriteSize"}},
    };
    std::int64_t total = 0;
    for (const auto& [kind, recordKeys] : kinds) {
        SCOPED_TRACE(kind);
        // The kind's value is a string that holds JSON, not a nested object, so it needs a parse
        // of its own before its fields can be read.
        const Json document = Json::Parse(all[kind].AsString());
        EXPECT_THAT(Keys(document), ElementsAreArray({"assetType", "totalCount", "assets"}));
        EXPECT_EQ(document["totalCount"].AsInteger(), static_cast<std::int64_t>(document["assets"].AsArray().size()));
        // Summed over the kinds, to be held against the total that databaseInfo states for the
        // whole export.
        total += document["totalCount"].AsInteger();
        for (const Json& record : document["assets"].AsArray())
            EXPECT_THAT(Keys(record), ElementsAreArray(recordKeys));
    }
    EXPECT_EQ(all["databaseInfo"]["totalAssets"].AsInteger(), total);

    const Json prefabs = Json::Parse(all["prefabAssets"].AsString());
    EXPECT_EQ(prefabs["assetType"], Json("PrefabAssets"));
    const auto& templates = prefabs["assets"].AsArray();
    // Looks for one known template anywhere in the list, so the order and number of the templates
    // may change freely.
    EXPECT_TRUE(std::ranges::any_of(templates, [](const Json& record) { return record["prefabName"] == "FX_Punch"; }));
}

TEST_F(AuthoringCommandsTest, TheMissionExportKeepsTheKnownStepsInOrder) {
    ASSERT_EQ(Authoring::ExportMission(ShippedContent(), "Downtown_FirstCall", folder.Path() / "mission.json"), 0);
    const Json mission = Exported("mission.json");
    EXPECT_THAT(Keys(mission), ElementsAreArray({"id", "name", "description", "steps"}));
    EXPECT_EQ(mission["id"], Json(1));
    EXPECT_EQ(mission["name"], Json("First Call"));
    std::vector<std::string> types;
    for (const Json& step : mission["steps"].AsArray())
        types.push_back(step["type"].AsString());
    // The parallel markers have no record in the format.
    EXPECT_THAT(types, ElementsAreArray({"setplayerposition", "Cinematics", "gotolocation", "gotolocation",
                                         "gotolocation", "gotolocation"}));
    // The indexes follow the list of types above: 0 is the player's position, 1 the cinematic and
    // 2 the first place to go to.
    EXPECT_EQ(mission["steps"].AsArray()[1]["cinematicsId"], Json("cin_1"));
    EXPECT_THAT(Keys(mission["steps"].AsArray()[0]),
                ElementsAreArray({"type", "position", "horizontalAngle", "verticalAngle"}));
    EXPECT_EQ(mission["steps"].AsArray()[2]["position"], (Json::Array{62.0f, 0.0f, -50.0f}));
    // The step left out of the list is still reported. Count adds up repeated lines, so a second
    // parallel step in this mission would make it 2. The line is no error, or the recorder would
    // fail the test at its end.
    EXPECT_EQ(log.Count("Unknown mission step type: StartParallelMissionStep"), 1);
}

TEST_F(AuthoringCommandsTest, TheSkillTableReadsBackAtTheSkillsOwnPrices) {
    ASSERT_EQ(Authoring::ExportSkillConfig(ShippedContent(), folder.Path() / "skills.json"), 0);
    const Json table = Exported("skills.json");
    EXPECT_THAT(Keys(table), ElementsAreArray({"version", "currency", "nodes"}));
    EXPECT_THAT(Keys(table["nodes"].AsArray()[0]),
                ElementsAreArray({"id", "cost", "tier", "requires", "exclusiveGroup", "grants", "icon"}));
    // Goes back through ParseSkillConfig, which shows that the exported file can be read as a
    // config and is not merely well-formed JSON.
    const std::optional<SkillConfig> config = ParseSkillConfig(*ReadFile(folder.Path() / "skills.json"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->version, 13);
    ASSERT_TRUE(config->Find("glide"));
    // Finds the skill by name on one side and by place on the other, so this holds only while
    // "glide" is the second node of the table.
    EXPECT_EQ(config->Find("glide")->cost, table["nodes"].AsArray()[1]["cost"].AsInteger());
}

TEST_F(AuthoringCommandsTest, TheCinematicsExportWritesTheScenesKeysAndRefusesAnEmptyContainer) {
    ContentFiles files = ShippedContent();
    // Adds a scene of its own to a copy of the content, so the expected description does not
    // depend on the shipped scenes.
    files.Override("Data/Test.json", R"([{ "$type": "CinematicsDataSO", "$name": "Rooftop", "Description": "Dusk" }])");
    // The folder "new" does not exist yet; the export has to make it before it can write the file.
    ASSERT_EQ(Authoring::ExportCinematics(files, "Rooftop", folder.Path() / "new" / "cinematics.json"), 0);
    const Json scene = Exported("new/cinematics.json");
    EXPECT_THAT(Keys(scene), ElementsAreArray({"id", "description", "npcsToSpawn", "cinematics", "requirements",
                                               "requirementsByNpc"}));
    EXPECT_EQ(scene["description"], Json("Dusk"));
    // The field is written as null and not left out, as the list of keys above still contains it.
    EXPECT_TRUE(scene["requirementsByNpc"].IsNull());

    // A path that cannot be written is reported under the export's own heading.
    const std::filesystem::path blocker = folder.Path() / "blocker";
    // A plain file stands where the path needs a folder, so nothing can be created beneath it and
    // both exports below have to fail.
    WriteFileAtomically(blocker, "a file where a folder should be");
    EXPECT_EQ(Authoring::ExportCinematics(files, "Rooftop", blocker / "one.json"), 1);
    EXPECT_EQ(Authoring::ExportCinematics(ShippedContent(), "", blocker / "all.json"), 1);
    // The named scene and the whole container report under different headings, in the order of the
    // calls. Taking the errors also empties the list, so the check after the next export sees only
    // that export's line.
    EXPECT_THAT(log.TakeErrors(), ElementsAreArray({HasSubstr("Error exporting CinematicsDataSO to JSON: "),
                                                    HasSubstr("Error exporting CinematicsDataSO from container: ")}));

    // Here the path could be written and the container exists, but its data has no entries: that
    // alone must be refused.
    files.Override("Data/Cinematics.json", R"({ "$type": "CinematicsContainerSO", "CinematicsData": {} })");
    EXPECT_EQ(Authoring::ExportCinematics(files, "", folder.Path() / "all.json"), 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAreArray({"CinematicsContainerSO is not available or has no data!"}));
}

TEST_F(AuthoringCommandsTest, ABadNameOrPathFailsAndLeavesNoFile) {
    const std::filesystem::path unwritable = folder.Path() / "file";
    WriteFileAtomically(unwritable, "a file where a folder should be");
    const std::filesystem::path inside = unwritable / "out.json";
    const std::filesystem::path fresh = folder.Path() / "out.json";
    // Each command is wrapped in a function so that it runs inside the loop, next to its own
    // checks. Cases with a bad name write to `fresh`, which would succeed if the name were
    // accepted; cases with a bad path use valid names and write to `inside`, which lies beneath a
    // plain file.
    const std::pair<std::string_view, std::function<int()>> cases[] = {
        {"asset kind", [&] { return Authoring::ExportAssets(ShippedContent(), "weapons", fresh); }},
        {"asset path", [&] { return Authoring::ExportAssets(ShippedContent(), "", inside); }},
        {"mission", [&] { return Authoring::ExportMission(ShippedContent(), "NoSuchMission", fresh); }},
        {"mission path", [&] { return Authoring::ExportMission(ShippedContent(), "Downtown_FirstCall", inside); }},
        {"cinematic", [&] { return Authoring::ExportCinematics(ShippedContent(), "NoSuchScene", fresh); }},
        {"scene", [&] { return Authoring::ExportCombatLocations(ShippedContent(), "NoSuchScene", "Plaza", fresh); }},
        {"object", [&] { return Authoring::ExportCombatLocations(ShippedContent(), "FightScene", "Nobody", fresh); }},
        {"locations path",
         [&] { return Authoring::ExportCombatLocations(ShippedContent(), "FightScene", "Plaza", inside); }},
        {"skill path", [&] { return Authoring::ExportSkillConfig(ShippedContent(), inside); }},
    };
    for (const auto& [name, command] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(command(), 1);
        // How many lines a failure logs is left open, but there must be one. As the list is
        // emptied each time, an error from one case cannot stand in for a silent failure in the
        // next.
        EXPECT_THAT(log.TakeErrors(), SizeIs(testing::Ge(1)));
        EXPECT_FALSE(std::filesystem::exists(fresh));
    }
    // Only the blocking file itself may remain. Unlike the check for `fresh`, this also finds
    // leftovers under other names, such as a half-written temporary file.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder.Path()), {}), SizeIs(1));
}

TEST_F(AuthoringCommandsTest, TheOperationVerbCallsAnAssetsMethodByName) {
    std::ostringstream out;
    const std::string file = (folder.Path() / "templates.json").string();
    // The arguments travel as the text of a JSON array, one element for each parameter. Dump
    // quotes and escapes the path, which matters where paths contain backslashes.
    const Authoring::Operation save{.target = "GameAssetDatabase",
                                    .method = "SaveTemplateAssetsToFile",
                                    .arguments = Json(Json::Array{file}).Dump()};
    EXPECT_EQ(Authoring::Invoke(ShippedContent(), save, out), 0);
    // What the method returns is printed to the stream, followed by a line break.
    EXPECT_EQ(out.str(), "true\n");
    EXPECT_EQ(Exported("templates.json")["assetType"], Json("PrefabAssets"));

    // The failures come from successive stages: no such asset, no such method, arguments that do
    // not parse, and last a method that is found and called but cannot write, as the folders of
    // its path do not exist.
    const Authoring::Operation failures[] = {
        {.target = "NoSuchAsset", .method = "SaveAllAssetsToFile"},
        {.target = "GameAssetDatabase", .method = "NoSuchMethod"},
        {.target = "GameAssetDatabase", .method = "SaveAllAssetsToFile", .arguments = "not json"},
        {.target = "GameAssetDatabase",
         .method = "SaveAllAssetsToFile",
         .arguments = Json(Json::Array{(folder.Path() / "missing" / "x" / "all.json").string()}).Dump()},
    };
    for (const Authoring::Operation& operation : failures) {
        SCOPED_TRACE(operation.target + "." + operation.method + " " + operation.arguments);
        EXPECT_EQ(Authoring::Invoke(ShippedContent(), operation, out), 1);
        EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    }
}

TEST_F(AuthoringCommandsTest, TheOperationVerbCallsASceneComponentsMethodByName) {
    std::ostringstream out;
    // With a scene and a component given, the target is the name of an object in that scene and
    // the method is looked up on its component.
    Authoring::Operation check{.target = "Parallel missions",
                               .method = "CheckMissionSequenceRunner",
                               .scene = "MissionTestScene",
                               .component = "ParallelMissionTest"};
    EXPECT_EQ(Authoring::Invoke(ShippedContent(), check, out), 0);
    EXPECT_TRUE(log.Contains("MissionSequenceRunner not found in scene"));
    // A method that returns nothing prints nothing, so the logged line is the sign that it ran.
    EXPECT_THAT(out.str(), IsEmpty());

    check.component = "Rotate";
    EXPECT_EQ(Authoring::Invoke(ShippedContent(), check, out), 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAreArray({"Parallel missions has no component Rotate"}));

    // The copy is taken after `check` was pointed at the component "Rotate", so the component has
    // to be set back along with the method.
    Authoring::Operation run = check;
    run.method = "RunTest";
    run.component = "ParallelMissionTest";
    EXPECT_EQ(Authoring::Invoke(ShippedContent(), run, out), 0);
    EXPECT_TRUE(log.Contains("Parallel mission test sequence started!"));

    // An operation that returns nothing and only logs its failure fails the command all the same.
    ContentFiles withoutManager = ShippedContent();
    // Replaces the whole scene by one that holds just the object under test, so that RunTest is
    // found and called but has no GameManager to work with.
    withoutManager.Override("Scenes/Development/MissionTestScene.json", R"({"$type": "Scene", "children": [
        {"name": "Parallel missions", "components": {"ParallelMissionTest": {}}}]})");
    EXPECT_EQ(Authoring::Invoke(withoutManager, run, out), 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAreArray({HasSubstr("No GameManager in the scene")}));
}

} // namespace
} // namespace varnel
