/*
 * Takes the levels from the asset "Quality"; when it is absent or lists none, the single default
 * level stays.
 */
#include "Engine/Render/Visibility/QualitySettings.h"

#include "Engine/Assets/AssetLibrary.h"

namespace varnel {

VARNEL_REGISTER(QualityTable)

QualitySettings::QualitySettings() {
    const Handle<QualityTable> table = Assets().Load<QualityTable>("Quality");
    if (!table || table->levels.empty())
        return;
    _levels = table->levels;
    // Must follow the copy, as SetLevel clamps to the size of `_levels`.
    SetLevel(table->defaultLevel);
}

} // namespace varnel
