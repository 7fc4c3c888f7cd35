#include "Scripts/UI/Menus/MissionCompleteMenu.h"

#include <algorithm>

namespace varnel {
namespace {

constexpr int kMostStars = 3;

} // namespace

VARNEL_REGISTER(MissionCompleteMenu)

Handle<MissionCompleteMenu> MissionCompleteMenu::Open() {
    const Handle<MissionCompleteMenu> menu = Show();
    if (menu && menu->content)
        menu->content->SetActive(false);
    return menu;
}

void MissionCompleteMenu::ShowMissionComplete(int stars) {
    const int shown = std::clamp(stars, 0, kMostStars);
    for (std::size_t i = 0; i < starIcons.size(); ++i)
        if (starIcons[i])
            starIcons[i]->SetActive(static_cast<int>(i) < shown);
    if (content)
        content->SetActive(true);
}

void MissionCompleteMenu::OnContinuePressed() {
    Hide();
}

} // namespace varnel
