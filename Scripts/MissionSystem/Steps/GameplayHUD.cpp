/*
 * Hides and shows the gameplay menu, putting another menu that was on top back over it.
 */
#include "Scripts/MissionSystem/Steps/GameplayHUD.h"

#include "Engine/Core/Log.h"
#include "Scripts/UI/Menus/GameplayMenu.h"

namespace varnel {

void HideGameplayHUD() {
    Log::Info("Hiding gameplay menu");
    GameplayMenu::Hide();
}

void ShowGameplayHUD() {
    Log::Info("Showing gameplay menu");
    const Handle<GameplayMenu> hud = GameplayMenu::Instance();
    if (!hud)
        return;
    // Read before Show, which may change what is on top.
    const Handle<MenuBase> above = Menus().Top();
    GameplayMenu::Show();
    if (above && above != hud)
        Menus().Open(above->GetTypeInfo());
}

} // namespace varnel
