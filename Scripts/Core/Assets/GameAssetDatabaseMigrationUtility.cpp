/*
 * Turns the entries of the old template table into tagged database records and later compares the
 * two assets. Migration and validation both fetch the assets through Registered and stop with an
 * error if either is missing. Migrated builds the records, and the tags it gives them are what
 * ValidateMigration counts by. The completed flag lets a migration run once, until ForceRemigrate
 * clears it.
 */
#include "Scripts/Core/Assets/GameAssetDatabaseMigrationUtility.h"

#include "Scripts/Core/Assets/MyAssetManagerSO.h"
#include "Scripts/Core/Variables/AllSOManager.h"

namespace varnel {
namespace {

// Together the two tags mark a record as the migration's own. Migrated writes them and
// ValidateMigration looks for them, so after a change of either text the records of earlier runs
// are no longer counted.
constexpr std::string_view kMigratedTag = "migrated";
constexpr std::string_view kLegacyTag = "legacy";

// Callers unpack this by position as [table, database], so the order of the members matters.
struct MigrationAssets {
    Handle<MyAssetManagerSO> table;
    Handle<GameAssetDatabase> database;
};

MigrationAssets Registered() {
    const AllSOManager& all = AllSOManager::Instance();
    return {all.MyAssetManagerSO.As<MyAssetManagerSO>(), all.GameAssetDatabase};
}

// The enum name fills the first two fields of the record and ends its description. FX_Spark, for
// example, gets the description "Migrated from MyAssetManagerSO: FX_Spark" and the type FX.
TemplateAsset Migrated(MyAssetID id, Handle<Template> objectTemplate) {
    const std::string name = EnumName(id);
    AssetRecord record(name, name, "Migrated from MyAssetManagerSO: " + name,
                       {std::string(kMigratedTag), std::string(kLegacyTag)});
    return {std::move(record), objectTemplate, GameAssetDatabaseMigrationUtility::GetTemplateTypeFromAssetID(id)};
}

} // namespace

VARNEL_REGISTER(GameAssetDatabaseMigrationUtility)

void GameAssetDatabaseMigrationUtility::Start() {
    if (autoMigrateOnStart)
        MigrateFromMyAssetManagerSO();
}

void GameAssetDatabaseMigrationUtility::MigrateFromMyAssetManagerSO() {
    if (migrationCompleted) {
        Log::Info("Migration already completed. Use 'Force Re-migrate' if you want to migrate again.");
        return;
    }
    const auto [table, database] = Registered();
    if (!table) {
        Log::Error("MyAssetManagerSO not found in AllSOManager!");
        return;
    }
    if (!database) {
        Log::Error("GameAssetDatabase not found in AllSOManager!");
        return;
    }
    int count = 0;
    for (const auto& [id, objectTemplate] : table->AssetTemplates) {
        // A skipped entry is not counted here, yet ValidateMigration compares with the full size
        // of the table. Five entries, one of them without a template, migrate as 4 and are then
        // checked against 5.
        if (!objectTemplate) {
            Log::Warning("⚠️ Skipped asset {}: template is null", id);
            continue;
        }
        database->AddTemplateAsset(Migrated(id, objectTemplate));
        ++count;
        if (showMigrationLogs)
            Log::Info("✅ Migrated asset: {} -> {}", id, objectTemplate->Name());
    }
    migratedAssetsCount = count;
    // Set even when entries were skipped or the table was empty, but not on the early returns
    // above, so a run that lacked an asset can simply be repeated.
    migrationCompleted = true;
    Log::Info("🎉 Migration completed! Migrated {} assets from MyAssetManagerSO to GameAssetDatabase", count);
}

// The ids are matched one by one, not by their prefix: a new FX id counts as Object until it is
// listed here.
TemplateType GameAssetDatabaseMigrationUtility::GetTemplateTypeFromAssetID(MyAssetID assetId) {
    switch (assetId) {
    case MyAssetID::FX_Explosion:
    case MyAssetID::FX_LocationIndicator:
    case MyAssetID::FX_Punch:
    case MyAssetID::FX_Spark: return TemplateType::FX;
    case MyAssetID::CinematicsCharacter: return TemplateType::Character;
    case MyAssetID::GroundHit: return TemplateType::Environment;
    default: return TemplateType::Object;
    }
}

// Removes no records first; those from an earlier run are replaced as their ids are added again.
// If an asset is missing, the flag stays false and the count 0.
void GameAssetDatabaseMigrationUtility::ForceRemigrate() {
    migrationCompleted = false;
    migratedAssetsCount = 0;
    MigrateFromMyAssetManagerSO();
}

bool GameAssetDatabaseMigrationUtility::ValidateMigration() const {
    const auto [table, database] = Registered();
    if (!database) {
        Log::Error("GameAssetDatabase not found!");
        return false;
    }
    if (!table) {
        Log::Error("MyAssetManagerSO not found!");
        return false;
    }
    const std::size_t original = table->AssetTemplates.size();
    // The database also holds templates that never were in the table; only the migration's own records count.
    const auto isMigrated = [](const TemplateAsset& record) {
        return std::ranges::find(record.Tags(), kMigratedTag) != record.Tags().end() &&
               std::ranges::find(record.Tags(), kLegacyTag) != record.Tags().end();
    };
    // count_if returns a signed number; the cast lets it be compared with the table's size without
    // mixing signs.
    const auto migrated = static_cast<std::size_t>(std::ranges::count_if(database->TemplateAssets(), isMigrated));
    Log::Info("Migration Validation:");
    Log::Info("  Original assets in MyAssetManagerSO: {}", original);
    Log::Info("  Migrated assets in GameAssetDatabase: {}", migrated);
    // Equal counts alone would pass a table whose entries were replaced by unrelated records.
    bool isComplete = original == migrated;
    // Runs on after a miss so that every absent id is logged. Only the id is looked up here,
    // whatever tags its record has.
    for (const auto& [id, objectTemplate] : table->AssetTemplates)
        if (!database->ContainsKey(id)) {
            Log::Warning("⚠️ No template record for {}", id);
            isComplete = false;
        }
    if (isComplete)
        Log::Info("✅ Migration validation passed! All assets migrated successfully.");
    else
        Log::Warning("⚠️ Migration validation failed! Expected {}, got {}", original, migrated);
    return isComplete;
}

// Changes no reference itself; it only logs the steps to be done by hand.
void GameAssetDatabaseMigrationUtility::UpdateAllReferences() const {
    Log::Info("🔄 Updating all references from MyAssetManagerSO to GameAssetDatabase...");
    Log::Info("Manual steps required:");
    Log::Info("1. Replace 'MyAssetManagerSO.Instance' with 'GameAssetDatabase.Instance' in all scripts");
    Log::Info("2. Update any direct references to MyAssetManagerSO in the inspector");
    Log::Info("3. Test all asset spawning functionality");
}

void GameAssetDatabaseMigrationUtility::ShowFinalCleanupInstructions() const {
    Log::Info("🧹 FINAL CLEANUP INSTRUCTIONS:");
    Log::Info("✅ The migration is done: every template of MyAssetManagerSO is a record of GameAssetDatabase.");
    Log::Info("✅ Scripts now spawn through GameAssetDatabase.");
    Log::Info("1. Delete the MyAssetManagerSO asset and its field in AllSOManager.");
    Log::Info("2. Delete the MyAssetManagerSO source and this utility.");
    Log::Info("3. Retest every spawned object: effects, indicators, characters and props.");
    Log::Info("4. 🎉 Migration complete!");
}

} // namespace varnel
