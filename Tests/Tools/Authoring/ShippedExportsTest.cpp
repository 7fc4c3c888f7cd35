/*
 * Exports the shipped missions, cinematic scenes and fight locations and holds each record against
 * the exact keys of the format. The names to export are gathered from the content files
 * themselves, so a newly added asset is covered without a change here. Steps with unusual values
 * are built in code instead and handed straight to MissionJSONGenerator, without a command or a
 * file in between.
 */
#include "Scripts/MissionSystem/Steps/CinematicsMissionStep.h"
#include "Scripts/MissionSystem/Steps/CutsceneSequenceMissionStep.h"
#include "Scripts/MissionSystem/Steps/DialogueMissionStep.h"
#include "Scripts/MissionSystem/Steps/TargetSteps.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/Authoring/AuthoringCommands.h"
#include "Tools/Authoring/MissionJSONGenerator.h"

namespace varnel {
namespace {

using testing::ElementsAreArray;
using Keys = std::vector<std::string>;

// The order of the keys is kept, since the tables below are compared in order.
Keys KeysOf(const Json& object) {
    Keys keys;
    for (const auto& [key, value] : object.AsObject())
        keys.push_back(key);
    return keys;
}

/// The keys of each step record, in the format's order.
const std::map<std::string, Keys, std::less<>> kStepKeys{
    {"combat", {"type", "stealth", "positions"}},
    {"gotolocation", {"type", "position"}},
    {"setplayerposition", {"type", "position", "horizontalAngle", "verticalAngle"}},
    {"spawnentity", {"type", "npcsToSpawn", "objectsToSpawn"}},
    {"interact", {"type", "targetId", "interactionRadius"}},
    {"dialogue", {"type", "dialogueId", "npcIdMapper", "dialogues", "npcIds"}},
    {"Cinematics", {"type", "cinematicsId", "position"}},
    {"cutscenesequence", {"type", "ids", "position", "rotation"}},
    {"chase",
     {"type", "targetEntityId", "chaseCompletionDistance", "maxChaseDistance", "showTargetIndicator",
      "failIfTargetDestroyed", "completeIfTargetDestroyed", "waypoints", "movementSpeed", "waypointReachDistance",
      "loopWaypoints", "startMovementImmediately", "teleportToFirstWaypoint"}},
    {"despawnnpc", {"type"}},
};

const Keys kSceneKeys{"id", "description", "npcsToSpawn", "cinematics", "requirements", "requirementsByNpc"};
const Keys kCinematicKeys{"type", "npcId", "p0", "p1", "speed", "rotation", "animationId", "audio"};

/// The names of the shipped assets of that class, read from the files of a content folder.
std::vector<std::string> ShippedNames(std::string_view folder, std::string_view type) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFiles::ShippedFolder() / folder)) {
        const Json file = Json::Parse(*ReadFile(entry.path()));
        // A file holds either one asset or a list of them; a single one is wrapped in a list so
        // that the loop below serves both.
        const Json::Array assets = file.IsArray() ? file.AsArray() : Json::Array{file};
        for (const Json& asset : assets)
            if (asset.IsObject() && asset["$type"] == Json(type))
                names.push_back(asset["$name"].AsString());
    }
    return names;
}

class ShippedExportsTest : public testing::Test {
protected:
    // Each export goes to the same path and is read back before the next one runs. A failed exit
    // code is recorded without stopping the test, and an unreadable file gives a default Json, so
    // callers first assert that they got an object or a list of the right size.
    [[nodiscard]] Json Export(const std::function<int(const std::filesystem::path&)>& run) const {
        const std::filesystem::path path = folder.Path() / "export.json";
        EXPECT_EQ(run(path), 0);
        const std::optional<std::string> text = ReadFile(path);
        return text ? Json::Parse(*text) : Json();
    }

    LogRecorder log;
    TemporaryFolder folder;
};

TEST_F(ShippedExportsTest, EveryMissionExportsItsStepsWithTheFormatsKeys) {
    const std::vector<std::string> missions = ShippedNames("Missions", "MissionSequence");
    // Without a lower bound, a wrong folder or class name would find no missions and the loop
    // would pass without checking one.
    ASSERT_GE(missions.size(), 5u);
    // Collects the types met across all missions, to be compared at the end with the table: a kind
    // that no shipped mission uses would leave its row untested.
    std::set<std::string> kinds;
    for (const std::string& name : missions) {
        SCOPED_TRACE(name);
        const Json mission =
            Export([&](const auto& path) { return Authoring::ExportMission(ShippedContent(), name, path); });
        ASSERT_TRUE(mission.IsObject());
        EXPECT_THAT(KeysOf(mission), ElementsAreArray({"id", "name", "description", "steps"}));
        for (const Json& step : mission["steps"].AsArray()) {
            const std::string type = step["type"].AsString();
            kinds.insert(type);
            // Has to stop the test and not just record a failure, because the next line
            // dereferences the result of the lookup.
            ASSERT_TRUE(kStepKeys.contains(type)) << type;
            EXPECT_THAT(KeysOf(step), ElementsAreArray(kStepKeys.find(type)->second)) << type;
        }
    }
    // The shipped missions use every kind of step that the format has.
    EXPECT_EQ(kinds.size(), kStepKeys.size());
}

TEST_F(ShippedExportsTest, TheCinematicScenesAndTheFightLocationsExportWithTheFormatsKeys) {
    for (const std::string& name : ShippedNames("Missions", "CinematicsDataSO")) {
        SCOPED_TRACE(name);
        const Json scene =
            Export([&](const auto& path) { return Authoring::ExportCinematics(ShippedContent(), name, path); });
        ASSERT_TRUE(scene.IsObject());
        EXPECT_THAT(KeysOf(scene), ElementsAreArray(kSceneKeys));
        EXPECT_EQ(scene["id"], Json(name));
        // An empty list would let the loop over its entries pass unnoticed.
        EXPECT_FALSE(scene["cinematics"].AsArray().empty());
        for (const Json& cinematic : scene["cinematics"].AsArray())
            EXPECT_THAT(KeysOf(cinematic), ElementsAreArray(kCinematicKeys));
    }
    const Json all = Export([&](const auto& path) { return Authoring::ExportCinematics(ShippedContent(), "", path); });
    // The container has to list as many scenes as there are assets of that class in the folder, so
    // one missing from it shows up here.
    ASSERT_EQ(all.AsArray().size(), ShippedNames("Missions", "CinematicsDataSO").size());
    // Scenes exported through the container carry no id, while the export by name above writes the
    // asset's name there.
    EXPECT_TRUE(all.AsArray()[0]["id"].IsNull());
    EXPECT_EQ(all.AsArray()[0]["cinematics"].AsArray()[0]["type"], Json("cameracinematic"));
    EXPECT_EQ(all.AsArray()[0]["cinematics"].AsArray()[0]["rotation"], (Json::Array{12.0f, -32.0f, 0.0f}));

    // The figures below come from the objects placed in the shipped scene, so moving, turning or
    // adding a spawn point there means changing them here too.
    const Json fights = Export([&](const auto& path) {
        return Authoring::ExportCombatLocations(ShippedContent(), "FightScene", "Fight locations", path);
    });
    const Json::Array& locations = fights["locations"].AsArray();
    // Asserted before the elements are used, as indexing past the end of the array would be
    // undefined.
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0]["position"], (Json::Array{0.0f, 0.0f, 0.0f}));
    ASSERT_EQ(locations[0]["spawnPoints"].AsArray().size(), 5u);
    EXPECT_EQ(locations[0]["spawnPoints"].AsArray()[0]["position"], (Json::Array{-5.0f, 0.0f, 6.0f}));
    EXPECT_EQ(locations[0]["spawnPoints"].AsArray()[0]["angle"], Json(150.0f));
    EXPECT_EQ(locations[1]["spawnPoints"].AsArray().size(), 2u);
    // Spawn points are placed under their location, so the corner's stand on the plaza beside it.
    EXPECT_EQ(locations[1]["spawnPoints"].AsArray()[0]["position"], (Json::Array{17.0f, 0.0f, 25.0f}));
    EXPECT_TRUE(log.Contains("Generated 2 locations with spawn points"));
}

// Sets up steps in code, so that they can hold values no shipped mission needs to have, such as
// references to nothing.
class MissionStepExportTest : public WorldTest {};

TEST_F(MissionStepExportTest, ACinematicsStepNamesTheSceneThatPlaysAndOtherStepsKeepTheirValues) {
    CinematicsMissionStep cinematics;
    cinematics.CinematicsID = CinematicsID::cin_2;
    cinematics.Location = {1, 2, 3};
    EXPECT_EQ((*MissionJSONGenerator::CreateMissionStepJSON(cinematics))["cinematicsId"], Json("cin_2"));
    // A reference to no record plays the library's scene, and the export says so.
    cinematics.CinematicAssetRef = CinematicAssetReference("NoSuchRecord");
    EXPECT_EQ((*MissionJSONGenerator::CreateMissionStepJSON(cinematics))["cinematicsId"], Json("cin_2"));

    // The dialogue's id is unknown, so its lines and speakers read as null, but the mapping set on
    // the step itself is still exported.
    DialogueMissionStep dialogue;
    dialogue.DialogueID = "no_such_dialogue";
    dialogue.NPCIDMapper["Sal"] = "grocer";
    const Json talk = *MissionJSONGenerator::CreateMissionStepJSON(dialogue);
    EXPECT_EQ(talk["npcIdMapper"], (Json::Members{{"Sal", "grocer"}}));
    EXPECT_TRUE(talk["dialogues"].IsNull());
    EXPECT_TRUE(talk["npcIds"].IsNull());

    ChaseMissionStep chase;
    // Without waypoints the field reads as null and not as an empty list; a single waypoint gives
    // a list that holds one [x, y, z] list.
    EXPECT_TRUE((*MissionJSONGenerator::CreateMissionStepJSON(chase))["waypoints"].IsNull());
    chase.Waypoints = {{1, 0, 2}};
    EXPECT_EQ((*MissionJSONGenerator::CreateMissionStepJSON(chase))["waypoints"],
              (Json::Array{Json::Array{1.0f, 0.0f, 2.0f}}));
}

TEST_F(MissionStepExportTest, ACutsceneWithoutItsReferenceEndsTheExportWithAnError) {
    CutsceneSequenceMissionStep cutscene;
    // Adds an entry with nothing set, so the list is not empty but its reference is missing. The
    // generator has to throw here, not return a record that lacks the id.
    cutscene.CutsceneDataList.emplace_back();
    EXPECT_THROW((void)MissionJSONGenerator::CreateMissionStepJSON(cutscene), std::runtime_error);
}

} // namespace
} // namespace varnel
