#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"

namespace varnel {

/// The debug overlay's store of live values: named panels of labels, which gameplay code fills through
/// GameManager::SetLabel.
class GUIManager : public Component {
public:
    struct PanelContent {
        std::string dropdownText;
        /// In the order the keys first came; a newer text keeps its key's place.
        OrderedMap<std::string, std::string> GuiLabels;

        VARNEL_RECORD(PanelContent, dropdownText, GuiLabels)
    };

    /// Sets one label of a panel. An unknown panel is logged as an error and changes nothing.
    void UpdatePanelContent(std::string_view panelKey, std::string_view key, std::string_view value);

    /// Absent for an unknown panel.
    [[nodiscard]] const PanelContent* Panel(std::string_view panelKey) const { return contentPanels.Find(panelKey); }

private:
    OrderedMap<std::string, PanelContent> contentPanels{
        {"panel1", {"First Option"}}, {"panel2", {"Second Choice"}},      {"panel3", {"Another Selection"}},
        {"swing", {"swing"}},         {"enemy_combat", {"enemy_combat"}}, {"mission", {"mission"}},
    };

    VARNEL_CLASS(GUIManager, Component, contentPanels)
};

} // namespace varnel
