#pragma once

#include "Engine/UI/Menu.h"
#include "Scripts/UI/Skills/SkillButtonsUI.h"

namespace varnel {

/// The HUD during play, at the bottom of the menu stack. It opens the main menu as soon as it wakes, so the game
/// starts paused, beneath any loading screen or form opened after; the back key opens it again, and so does the pause
/// key from anywhere but the death screen, also while the HUD is put away. The main menu hides
/// it, so each time play resumes it is enabled again and the skill buttons follow the slots anew.
class GameplayMenu : public Menu<GameplayMenu> {
public:
    void OpenMainMenu();
    void OnBackPressed() override { OpenMainMenu(); }

private:
    void OnEnable() override;
    void Awake() override;
    void OnPauseKey();

    Handle<SkillButtonsUI> _skillButtonsUI;

    VARNEL_CLASS(GameplayMenu, MenuBase, _skillButtonsUI, OpenMainMenu)
};

/// Opens the main menu from a HUD button.
class MenuHandler : public Component {
public:
    void OpenMainMenu();

    VARNEL_CLASS(MenuHandler, Component, OpenMainMenu)
};

/// Shows the gameplay HUD as the interface scene wakes. Put it before whatever opens other screens at start.
class GameplayMenuOpener : public Component {
private:
    void Awake() override { GameplayMenu::Show(); }

    VARNEL_CLASS(GameplayMenuOpener, Component)
};

} // namespace varnel
