#pragma once

#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// A menu standing in the world beside the player, with its own camera, that pauses the game while open. The game
/// now uses MainMenu instead; this one is kept for scenes that place it.
class MainMenuManager : public Component {
public:
    /// Puts the menu camera in front of the player and pauses.
    void OpenMenu();
    void CloseMenu();
    /// Pauses one frame from now.
    Routine PauseGame();

private:
    Handle<SceneObject> _menuCamera;
    Handle<TransformVariable> _playerTransform;

    VARNEL_CLASS(MainMenuManager, Component, _menuCamera, _playerTransform, OpenMenu, CloseMenu)
};

} // namespace varnel
