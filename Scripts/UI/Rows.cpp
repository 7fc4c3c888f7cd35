/*
 * Registers the row components and clears lists by destroying each child.
 */
#include "Scripts/UI/Rows.h"

namespace varnel {

VARNEL_REGISTER(UIWithDescription)
VARNEL_REGISTER(UIWithIcon)

void DestroyRows(const SceneObject& list) {
    for (const auto& row : list.Children())
        row->Destroy();
}

} // namespace varnel
