#pragma once

#include "Engine/UI/Menu.h"
#include "Scripts/UI/Skills/SkillButtonsUI.h"

namespace varnel {

/// The HUD during play, at the bottom of the menu stack. It opens the main menu on its first frame, so the game
/// starts paused; the back key opens it again. Each time it is enabled the skill buttons follow the slots anew.
class GameplayMenu : public Menu<GameplayMenu> {
public:
    void OpenMainMenu();
    void OnBackPressed() override { OpenMainMenu(); }

private:
    void OnEnable() override;
    void Start() override { OpenMainMenu(); }

    Handle<SkillButtonsUI> _skillButtonsUI;

    VARNEL_CLASS(GameplayMenu, MenuBase, _skillButtonsUI, OpenMainMenu)
};

/// Opens the main menu from a HUD button.
class MenuHandler : public Component {
public:
    void OpenMainMenu();

    VARNEL_CLASS(MenuHandler, Component, OpenMainMenu)
};

/// Shows the gameplay HUD when the interface scene starts.
class GameplayMenuOpener : public Component {
private:
    void Start() override { GameplayMenu::Show(); }

    VARNEL_CLASS(GameplayMenuOpener, Component)
};

} // namespace varnel
