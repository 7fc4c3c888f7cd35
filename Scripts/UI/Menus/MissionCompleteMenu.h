#pragma once

#include "Engine/UI/Menu.h"

namespace varnel {

/// The result of a successful mission. It opens hidden while the stars are saved and reveals them when the save
/// answers.
class MissionCompleteMenu : public Menu<MissionCompleteMenu> {
public:
    /// Opens the screen in its hidden state.
    static Handle<MissionCompleteMenu> Open();
    /// Reveals the screen with 0 to 3 stars.
    void ShowMissionComplete(int stars);
    /// Closes the screen.
    void OnContinuePressed();

private:
    Handle<SceneObject> content;
    /// Shown one per star earned.
    std::vector<Handle<SceneObject>> starIcons;

    VARNEL_CLASS(MissionCompleteMenu, MenuBase, content, starIcons, OnContinuePressed)
};

} // namespace varnel
