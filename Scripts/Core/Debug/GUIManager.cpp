#include "Scripts/Core/Debug/GUIManager.h"

#include "Engine/Core/Log.h"

namespace varnel {

VARNEL_REGISTER(GUIManager)

void GUIManager::UpdatePanelContent(std::string_view panelKey, std::string_view key, std::string_view value) {
    PanelContent* panel = contentPanels.Find(panelKey);
    if (!panel) {
        Log::Error("key: {} not found", panelKey);
        return;
    }
    panel->GuiLabels[std::string(key)] = value;
}

} // namespace varnel
