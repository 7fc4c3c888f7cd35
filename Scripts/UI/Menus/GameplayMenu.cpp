#include "Scripts/UI/Menus/GameplayMenu.h"

#include "Scripts/Core/Input/InputReader.h"
#include "Scripts/UI/Menus/DeathMenu.h"
#include "Scripts/UI/Menus/MainMenu.h"

namespace varnel {

VARNEL_REGISTER(GameplayMenu)
VARNEL_REGISTER(MenuHandler)
VARNEL_REGISTER(GameplayMenuOpener)

void GameplayMenu::OnEnable() {
    if (_skillButtonsUI)
        _skillButtonsUI->UpdateButtonsLayout();
}

void GameplayMenu::Awake() {
    // The pause key reaches the menu also while the HUD is put away, as in a dialogue or a cutscene.
    InputReader::Instance().PauseEvent.Subscribe(this, &GameplayMenu::OnPauseKey);
    OpenMainMenu();
}

void GameplayMenu::OpenMainMenu() {
    MainMenu::Show();
}

void GameplayMenu::OnPauseKey() {
    // The death screen offers its own way on.
    if (!DeathMenu::Instance() || !DeathMenu::Instance()->Owner().IsActiveInHierarchy())
        OpenMainMenu();
}

void MenuHandler::OpenMainMenu() {
    MainMenu::Show();
}

} // namespace varnel
