#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/Assets/AssetIDs.h"
#include "Scripts/Core/Assets/AssetRecords.h"

namespace varnel {

/// A development tool: copies the old template table (MyAssetManagerSO) into the asset database as template records
/// tagged "migrated" and "legacy", and prints checks and clean-up notes. Both assets are taken from AllSOManager. It
/// runs only from a development scene or a tool; the game never places it.
class GameAssetDatabaseMigrationUtility : public Component {
public:
    bool autoMigrateOnStart = false;
    /// One line per migrated entry.
    bool showMigrationLogs = true;
    /// Blocks a second run until ForceRemigrate.
    bool migrationCompleted = false;
    int migratedAssetsCount = 0;

    /// Entries without a template are skipped with a warning. A record with the same id is replaced.
    void MigrateFromMyAssetManagerSO();
    [[nodiscard]] static TemplateType GetTemplateTypeFromAssetID(MyAssetID assetId);
    void ForceRemigrate();
    /// True when the database holds as many migrated template records (tagged "migrated" and "legacy") as the table
    /// has entries, and a record for each of the table's ids; logs the comparison either way. Templates that were
    /// never in the table do not count.
    bool ValidateMigration() const;
    void UpdateAllReferences() const;
    void ShowFinalCleanupInstructions() const;

private:
    void Start() override;

    VARNEL_CLASS(GameAssetDatabaseMigrationUtility, Component, autoMigrateOnStart, showMigrationLogs,
                 migrationCompleted, migratedAssetsCount, MigrateFromMyAssetManagerSO, ForceRemigrate,
                 ValidateMigration, UpdateAllReferences, ShowFinalCleanupInstructions)
};

} // namespace varnel
