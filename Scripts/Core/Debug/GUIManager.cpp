/*
 * Keeps named panels of labels and draws the selected one under a drop-down. The ordered panel
 * table is the source; two parallel lists of keys and captions are rebuilt from it whenever a
 * panel comes or goes, so that a row number means the same panel in both. Selection is held as a
 * key and as an index, which have to change together. Drawing looks the shown panel up by its key,
 * and presses on the drop-down's rows come back through SelectPanel.
 */
#include "Scripts/Core/Debug/GUIManager.h"

#include "Engine/Core/Log.h"
#include "Engine/DebugGui/DebugGui.h"

namespace varnel {
namespace {

constexpr std::string_view kTitle = "Selection Panel";
/// Room for the box's title above the drop-down.
constexpr float kTitleHeight = 20;
/// Of the row's width that the drop-down button takes.
constexpr float kDropdownWidthShare = 0.8f;

} // namespace

VARNEL_REGISTER(GUIManager)

void GUIManager::Start() {
    // The lists are empty until now, so a selection by index can work only after this.
    RebuildArrays();
    if (panelKeys.empty())
        return;
    // With the six initial panels the default index 3 picks "swing"; an index outside the list
    // falls back to the first panel.
    if (defaultIndex < 0 || defaultIndex >= static_cast<int>(panelKeys.size())) {
        Log::Error("defaultIndex {} is outside the {} panels of the debug overlay", defaultIndex, panelKeys.size());
        SelectPanel(0);
        return;
    }
    SelectPanel(defaultIndex);
}

void GUIManager::UpdatePanelContent(std::string_view panelKey, std::string_view key, std::string_view value) {
    PanelContent* panel = contentPanels.Find(panelKey);
    if (!panel) {
        Log::Error("key: {} not found", panelKey);
        return;
    }
    // Adds the label or replaces its text in place, so updating a value does not reorder the
    // lines.
    panel->GuiLabels[std::string(key)] = value;
}

void GUIManager::AddPanel(std::string_view panelKey, std::string_view dropdownText,
                          [[maybe_unused]] std::string_view contentText) {
    if (contentPanels.Contains(panelKey))
        return;
    contentPanels[std::string(panelKey)] = {std::string(dropdownText)};
    RebuildArrays();
}

void GUIManager::RemovePanel(std::string_view panelKey) {
    if (!contentPanels.Remove(panelKey))
        return;
    // Compared before the selection below can change the shown key.
    const bool wasShown = panelKey == currentPanelKey;
    RebuildArrays();
    if (panelKeys.empty()) {
        currentPanelKey.clear();
        selectedIndex = 0;
    } else if (wasShown)
        SelectPanel(0);
    else
        // The shown panel keeps its place in the list, which may have moved.
        selectedIndex = static_cast<int>(std::ranges::find(panelKeys, currentPanelKey) - panelKeys.begin());
}

// A refused index leaves the current selection as it was. The key is copied out of the list, so it
// outlives the next rebuild.
void GUIManager::SelectPanel(int index) {
    if (index < 0 || index >= static_cast<int>(panelKeys.size())) {
        Log::Error("The debug overlay has no panel {}", index);
        return;
    }
    selectedIndex = index;
    currentPanelKey = panelKeys[static_cast<std::size_t>(index)];
}

bool GUIManager::IsShown() const {
    return World::IsEditor() ? _showInEditor : showInBuilds;
}

// Changes neither the shown key nor the index; a caller that removes a panel has to correct them
// afterwards.
void GUIManager::RebuildArrays() {
    panelKeys.clear();
    dropdownOptions.clear();
    for (const auto& [key, panel] : contentPanels) {
        panelKeys.push_back(key);
        dropdownOptions.push_back(panel.dropdownText);
    }
}

void GUIManager::OnGUI() {
    if (!IsShown())
        return;
    const float left = leftMargin + padding;
    const float innerWidth = boxWidth - 2 * padding;
    const float dropdownTop = topMargin + padding + kTitleHeight;
    const DebugGui::Box box({leftMargin, topMargin, boxWidth, boxHeight}, kTitle);

    const PanelContent* shown = ShownPanel();
    if (DebugGui::Button({left, dropdownTop, innerWidth * kDropdownWidthShare, dropdownHeight},
                         shown ? shown->dropdownText : ""))
        isDropdownOpen = !isDropdownOpen;

    // With the default sizes the drop-down starts at 40 and the labels at 65, which leaves 300 -
    // 55 - 10 = 235 pixels for them, fewer than five lines of 50 before scrolling.
    const float labelsTop = dropdownTop + dropdownHeight;
    const float labelsHeight = boxHeight - (labelsTop - topMargin) - padding;
    if (shown) {
        const DebugGui::ScrollArea labels({left, labelsTop, innerWidth, labelsHeight}, scrollPosition);
        for (const auto& [key, text] : shown->GuiLabels)
            DebugGui::Label(text, labelHeight, fontSize);
    }

    // The list lies over the labels, in a box of its own, and its rows take their presses before the check below.
    if (isDropdownOpen)
        DrawDropdownList(left, labelsTop, innerWidth * kDropdownWidthShare);
    // Asked again because a pressed row has already closed the list. A press that nothing took
    // closes it and is used up here.
    if (isDropdownOpen && DebugGui::IsUnusedMousePress()) {
        isDropdownOpen = false;
        DebugGui::UseEvent();
    }
}

// Rows follow the order of the panel lists, so the row number is the panel index. With rows of 25
// pixels, row 2 starts 50 below the top.
void GUIManager::DrawDropdownList(float x, float top, float width) {
    const DebugGui::Box list({x, top, width, dropdownHeight * static_cast<float>(dropdownOptions.size())});
    for (std::size_t row = 0; row < dropdownOptions.size(); ++row)
        if (DebugGui::Button({x, top + dropdownHeight * static_cast<float>(row), width, dropdownHeight},
                             dropdownOptions[row])) {
            SelectPanel(static_cast<int>(row));
            isDropdownOpen = false;
        }
}

} // namespace varnel
