#include "Scripts/UI/Menus/GameplayMenu.h"

#include "Scripts/UI/Menus/MainMenu.h"

namespace varnel {

VARNEL_REGISTER(GameplayMenu)
VARNEL_REGISTER(MenuHandler)
VARNEL_REGISTER(GameplayMenuOpener)

void GameplayMenu::OnEnable() {
    if (_skillButtonsUI)
        _skillButtonsUI->UpdateButtonsLayout();
}

void GameplayMenu::OpenMainMenu() {
    MainMenu::Show();
}

void MenuHandler::OpenMainMenu() {
    MainMenu::Show();
}

} // namespace varnel
