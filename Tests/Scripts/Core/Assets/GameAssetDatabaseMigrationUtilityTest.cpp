/*
 * Exercises the copying of a legacy table of templates into a database of records, both through
 * the component in a running world and through the authoring command, which answers with an exit
 * code. Each small world comes from a JSON fixture whose registry asset names the table and the
 * database, because the migration reaches both through that registry. A test migrates first and
 * runs the check afterwards, since the check compares the table's entries with the records the
 * database then holds. Results are read back as ids, tags, kinds and log lines.
 */
#include "Scripts/Core/Assets/GameAssetDatabaseMigrationUtility.h"

#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Core/Variables/AllSOManager.h"
#include "Tests/Support/WorldTest.h"
#include "Tools/Authoring/AuthoringCommands.h"

namespace varnel {
namespace {

using testing::ElementsAre;

/// A legacy table and a database of the test's own, registered where the migration looks for them.
std::string Fixture(std::string_view table, std::string_view templates) {
    // Doubled braces come out of the formatting as single JSON braces. The lone pairs take the two
    // arguments: table entries as "name": template pairs, and database records as array elements.
    return fmt::format(R"([
      {{ "$type": "MyAssetManagerSO", "$name": "LegacyTemplates", "AssetTemplates": {{ {} }} }},
      {{ "$type": "GameAssetDatabase", "$name": "MigrationDatabase", "templateAssets": [{}] }},
      {{ "$type": "AllSOManager", "$name": "AllSOManager", "MyAssetManagerSO": "LegacyTemplates",
         "GameAssetDatabase": "MigrationDatabase" }}
    ])",
                       table, templates);
}

class GameAssetDatabaseMigrationUtilityTest : public WorldTest {
protected:
    // Each call spawns another component with its own completed flag and count, so a test that
    // looks at them after migrating has to keep the reference.
    GameAssetDatabaseMigrationUtility& Utility() {
        return *Spawn(R"({ "name": "Migration", "components": { "GameAssetDatabaseMigrationUtility": {} } })")
                    .GetComponent<GameAssetDatabaseMigrationUtility>();
    }
    // Goes through the registry on each call, so after a Restart it reads the database of the new
    // world.
    const GameAssetDatabase& Database() { return *AllSOManager::Instance().GameAssetDatabase; }
    // Keeps the order and the duplicates of the records, so comparing the result also shows an
    // entry copied twice.
    std::vector<std::string> TemplateIds() {
        std::vector<std::string> ids;
        for (const TemplateAsset& record : Database().TemplateAssets())
            ids.push_back(record.ID());
        return ids;
    }
};

TEST_F(GameAssetDatabaseMigrationUtilityTest, CopiesTheTableAsTaggedTemplateRecordsAndPassesTheCheck) {
    Restart(Fixture(R"("FX_Punch": "FX_Punch", "GroundHit": "GroundHit")", ""));
    GameAssetDatabaseMigrationUtility& utility = Utility();
    utility.MigrateFromMyAssetManagerSO();
    EXPECT_TRUE(utility.migrationCompleted);
    EXPECT_EQ(utility.migratedAssetsCount, 2);
    EXPECT_THAT(TemplateIds(), ElementsAre("FX_Punch", "GroundHit"));
    const TemplateAsset& punch = *Database().GetTemplateAsset("FX_Punch");
    EXPECT_THAT(punch.Tags(), ElementsAre("migrated", "legacy"));
    EXPECT_EQ(punch.Description(), "Migrated from MyAssetManagerSO: FX_Punch");
    // The kind follows from the id: two entries copied in the same way end up as FX and
    // Environment.
    EXPECT_EQ(punch.TemplateType(), TemplateType::FX);
    EXPECT_EQ(Database().GetTemplateAsset("GroundHit")->TemplateType(), TemplateType::Environment);
    // A spawn succeeds only if the record carries its template along with its id.
    EXPECT_TRUE(Database().SpawnAsset(MyAssetID::FX_Punch, Vec3(0)));
    EXPECT_TRUE(utility.ValidateMigration());

    // The completed flag stops a plain second run with a log line. The forced run does copy again,
    // and the ids still number two, so records are replaced rather than doubled.
    utility.MigrateFromMyAssetManagerSO();
    EXPECT_TRUE(log.Contains("Migration already completed."));
    utility.ForceRemigrate();
    EXPECT_THAT(TemplateIds(), ElementsAre("FX_Punch", "GroundHit"));
}

TEST_F(GameAssetDatabaseMigrationUtilityTest, TheCheckFailsForASkippedEntryAndForARecordOfAnotherId) {
    // The null entry counts as one of the table's but yields no record, so the check expects 2 and
    // finds 1.
    const std::string withoutTemplate = R"("FX_Punch": "FX_Punch", "CinematicsCharacter": null)";
    Restart(Fixture(withoutTemplate, ""));
    GameAssetDatabaseMigrationUtility& skipped = Utility();
    skipped.MigrateFromMyAssetManagerSO();
    EXPECT_EQ(skipped.migratedAssetsCount, 1);
    EXPECT_TRUE(log.Contains("Skipped asset CinematicsCharacter: template is null"));
    EXPECT_FALSE(skipped.ValidateMigration());
    EXPECT_TRUE(log.Contains("Migration validation failed! Expected 2, got 1"));

    // As many records as entries, but one of them is not the table's.
    Restart(Fixture(withoutTemplate, R"({ "id": "Rifle", "objectTemplate": "EnemyRifle" })"));
    GameAssetDatabaseMigrationUtility& unrelated = Utility();
    unrelated.MigrateFromMyAssetManagerSO();
    EXPECT_FALSE(unrelated.ValidateMigration());
    // Rifle and the migrated FX_Punch make 2 records for 2 entries, so a comparison of counts
    // alone would pass. The failure has to come from looking up each entry by its id.
    EXPECT_TRUE(log.Contains("No template record for CinematicsCharacter"));
}

TEST_F(GameAssetDatabaseMigrationUtilityTest, TheToolMigratesTheShippedTableInMemoryAndPassesTheCheck) {
    // The fixture's world is let go first, so that the command does not run beside it.
    world.reset();
    EXPECT_EQ(Authoring::Migrate(ShippedContent()), 0);
    EXPECT_TRUE(log.Contains("Migration completed! Migrated 10 assets"));
    EXPECT_TRUE(log.Contains("  Original assets in MyAssetManagerSO: 10"));
    EXPECT_TRUE(log.Contains("  Migrated assets in GameAssetDatabase: 10"));
    EXPECT_TRUE(log.Contains("Migration validation passed!"));
}

TEST_F(GameAssetDatabaseMigrationUtilityTest, TheToolAnswersWithTheFailedCheck) {
    world.reset();
    ContentFiles files = ShippedContent();
    // The one entry is null, so nothing is copied and the failed check turns into exit code 1.
    files.Override("Data/Test.json", Fixture(R"("FX_Punch": null)", ""));
    EXPECT_EQ(Authoring::Migrate(files), 1);
    EXPECT_TRUE(log.Contains("Migration validation failed! Expected 1, got 0"));
    // With no table named in the registry the command logs an error instead of a failed check, but
    // the exit code is again 1.
    files.Override("Data/Test.json", R"([{ "$type": "AllSOManager", "$name": "AllSOManager" }])");
    EXPECT_EQ(Authoring::Migrate(files), 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("MyAssetManagerSO not found in AllSOManager!"));
}

TEST(GameAssetDatabaseMigrationKinds, FollowTheTableWithObjectForUnknownValues) {
    using enum MyAssetID;
    // The last case casts 10 to the enum to get the unknown value, which falls back to Object. No
    // world is needed, because the function is static and works from the id alone.
    const std::pair<MyAssetID, TemplateType> cases[] = {
        {FX_Explosion, TemplateType::FX},
        {UFO, TemplateType::Object},
        {CinematicsCharacter, TemplateType::Character},
        {GroundHit, TemplateType::Environment},
        {FX_Spark, TemplateType::FX},
        {BriefcaseOnTable_Empty, TemplateType::Object},
        {static_cast<MyAssetID>(10), TemplateType::Object},
    };
    for (const auto& [id, kind] : cases)
        EXPECT_EQ(GameAssetDatabaseMigrationUtility::GetTemplateTypeFromAssetID(id), kind) << EnumName(id);
}

} // namespace
} // namespace varnel
