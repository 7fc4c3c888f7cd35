#pragma once

namespace varnel {

/// Steps that take the player out of play put the HUD's controls away and bring them back when they give the player
/// back. Each logs what it does.
void HideGameplayHUD();
/// Brings the HUD back beneath any screen open over it, such as the pause menu a mission was aborted from.
void ShowGameplayHUD();

} // namespace varnel
