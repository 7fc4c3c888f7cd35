#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"

namespace varnel {

/// The on-screen debug overlay: a box whose drop-down picks one of several named panels, above the live values of
/// that panel, which gameplay code publishes through GameManager::SetLabel. Labels are stored whether or not the
/// overlay is shown. Sizes are pixels from the screen's top left.
class GUIManager : public Component {
public:
    struct PanelContent {
        /// The panel's name in the drop-down.
        std::string dropdownText;
        /// In the order the keys first came; a newer text keeps its key's place.
        OrderedMap<std::string, std::string> GuiLabels;

        VARNEL_RECORD(PanelContent, dropdownText, GuiLabels)
    };

    /// Sets one label of a panel. An unknown panel is logged as an error and changes nothing.
    void UpdatePanelContent(std::string_view panelKey, std::string_view key, std::string_view value);
    /// Adds an empty panel at the end of the drop-down; an existing key is left alone. `contentText` is not shown.
    void AddPanel(std::string_view panelKey, std::string_view dropdownText, std::string_view contentText);
    /// Without the shown panel, the first one left is shown. An unknown key changes nothing.
    void RemovePanel(std::string_view panelKey);
    /// What a click on the drop-down's row does. An index outside the panels is logged as an error.
    void SelectPanel(int index);

    /// Absent for an unknown panel.
    [[nodiscard]] const PanelContent* Panel(std::string_view panelKey) const { return contentPanels.Find(panelKey); }
    /// Absent when there are no panels.
    [[nodiscard]] const PanelContent* ShownPanel() const { return Panel(currentPanelKey); }
    [[nodiscard]] const std::string& ShownPanelKey() const { return currentPanelKey; }
    /// In the editor build `_showInEditor` decides, in the device build `showInBuilds`.
    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] bool IsDropdownOpen() const { return isDropdownOpen; }

    /// Draws the overlay at all in the device build.
    bool showInBuilds = false;
    /// The editor build's own switch.
    bool _showInEditor = true;
    /// Of the panel shown when the overlay starts.
    int defaultIndex = 3;
    float boxWidth = 400;
    float boxHeight = 300;
    /// Of the drop-down button and of each row of its list.
    float dropdownHeight = 25;
    /// Of each label line.
    float labelHeight = 50;
    float padding = 10;
    float topMargin = 10;
    float leftMargin = 10;
    /// Of the labels, in pixels.
    int fontSize = 16;

private:
    void Start() override;
    void OnGUI() override;
    void DrawDropdownList(float x, float top, float width);
    void RebuildArrays();

    OrderedMap<std::string, PanelContent> contentPanels{
        {"panel1", {"First Option"}}, {"panel2", {"Second Choice"}},      {"panel3", {"Another Selection"}},
        {"swing", {"swing"}},         {"enemy_combat", {"enemy_combat"}}, {"mission", {"mission"}},
    };
    std::string currentPanelKey = "panel1";
    Vec2 scrollPosition;
    int selectedIndex = 0;
    bool isDropdownOpen = false;
    std::vector<std::string> panelKeys;
    std::vector<std::string> dropdownOptions;

    VARNEL_CLASS(GUIManager, Component, showInBuilds, _showInEditor, defaultIndex, boxWidth, boxHeight, dropdownHeight,
                 labelHeight, padding, topMargin, leftMargin, fontSize, contentPanels)
};

} // namespace varnel
