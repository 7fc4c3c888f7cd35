/*
 * Builds small object trees from JSON and compares the combat locations collected from them, first
 * as a value and then as the file written from it.
 */
#include "Tools/Authoring/CombatLocationConfigGenerator.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class CombatLocationConfigGeneratorTest : public WorldTest {};

TEST_F(CombatLocationConfigGeneratorTest, RoundsEachDirectChildsPlaceAndItsSpawnPointsToWholeNumbers) {
    const SceneObject& root = Spawn(R"({ "name": "Fights", "children": [
        { "name": "Crossing", "position": [2.5, 0.2, 3.5], "children": [
            { "name": "Spawn Points", "children": [
                { "name": "A", "position": [8, 0.29, -6], "rotation": [0, 359.6, 0],
                  "children": [{ "name": "Deeper", "position": [1, 1, 1] }] },
                { "name": "B", "position": [-2.5, 0, 1], "rotation": [0, -90, 0] }] },
            { "name": "Lamp", "children": [{ "name": "Spawn Points" }] }] },
        { "name": "Empty lot", "position": [-1, 0, 0] }] })");
    // Places are added up before rounding, and halves go to the even number. B stands at 3.5 + 1 =
    // 4.5 along z, which gives 4; rounding the parent to 4 first would give 5. Angles are brought
    // to positive values, -90 to 270, yet 359.6 rounds to 360 and is not wrapped to 0. "Deeper"
    // and the "Spawn Points" under "Lamp" lie a level too deep to count.
    const Json config = CombatLocationConfigGenerator::Collect(root);
    const Json expected = Json::Parse(R"({ "locations": [
        { "position": [2.0, 0.0, 4.0], "spawnPoints": [
            { "position": [10.0, 0.0, -2.0], "angle": 360.0 },
            { "position": [0.0, 0.0, 4.0], "angle": 270.0 }] },
        { "position": [-1.0, 0.0, 0.0], "spawnPoints": [] }] })");
    EXPECT_EQ(config, expected) << config.Dump(2);
}

TEST_F(CombatLocationConfigGeneratorTest, WritesTheFileUnderItsFolderAndReportsAFolderItCannotMake) {
    const SceneObject& root = Spawn(R"({ "name": "No fights" })");
    TemporaryFolder folder;
    CombatLocationConfigGenerator generator;
    generator.outputPath = folder.Path() / "EditorHelper";
    ASSERT_TRUE(generator.GenerateCombatLocationConfig(root));
    EXPECT_EQ(Json::Parse(*ReadFile(folder.Path() / "EditorHelper" / "combatLocationConfig.json")),
              Json::Parse(R"({ "locations": [] })"));
    EXPECT_TRUE(log.Contains("Generated 0 locations with spawn points"));

    // The path leads through the file just written, so the folder cannot be made.
    generator.outputPath = folder.Path() / "EditorHelper" / "combatLocationConfig.json" / "deeper";
    EXPECT_FALSE(generator.GenerateCombatLocationConfig(root));
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

} // namespace
} // namespace varnel
