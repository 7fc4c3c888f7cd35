/*
 * Checks the mission menu's two levels, campaigns and the numbered missions inside one, and how a
 * mission button shows its lock, stars and whether it can be pressed. The tests change the shared
 * mission data directly, then let the menu or a single button read it again.
 */
#include "Scripts/UI/Menus/MissionMenu.h"

#include "Engine/UI/ScreenReader.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::Contains;
using testing::ElementsAre;

class MissionMenuTest : public WorldTest {};

TEST_F(MissionMenuTest, CampaignsOpenTheirNumberedMissionsWithLocksAndStars) {
    // A reference into the shared campaign data, so the values set here are the ones the menu
    // reads when it builds its list.
    MissionSequence& mission = *MissionManagerSO::Instance().Missions.Find("Downtown")->Missions[0];
    mission.Unlocked = false;
    mission.Stars = 2;
    MissionMenu::Show();
    Step();
    EXPECT_THAT(ScreenReader::Buttons(), ElementsAre("Downtown", "Back"));
    MissionMenu::Instance()->GenerateMissionList(*MissionManagerSO::Instance().Missions.Find("Downtown"));
    Step();
    ASSERT_EQ(MissionMenu::Instance()->MissionButtons().size(),
              MissionManagerSO::Instance().Missions.Find("Downtown")->Missions.size());
    const SceneObject& button = MissionMenu::Instance()->MissionButtons()[0]->Owner();
    EXPECT_THAT(ScreenReader::Texts(), Contains("1"));
    EXPECT_FALSE(button.GetComponent<Button>()->interactable) << "a locked mission cannot be pressed";
    EXPECT_TRUE(button.FindDescendant("Lock")->IsActiveSelf());
    // The first star's colour serves as the sample for a collected one. With two stars earned,
    // Star2 must match it and Star3 must differ, whatever the actual colours are.
    const Color collected = button.FindDescendant("Star1")->GetComponent<Image>()->color;
    EXPECT_EQ(button.FindDescendant("Star2")->GetComponent<Image>()->color, collected);
    EXPECT_NE(button.FindDescendant("Star3")->GetComponent<Image>()->color, collected);

    // A saved result refreshes the open list; the back key returns to the campaigns.
    mission.Unlocked = true;
    // The list is refreshed through this event, and the button is then looked up afresh, since the
    // earlier reference may belong to a replaced one.
    MissionMenu::OnMissionDataUpdated().Raise();
    Step();
    EXPECT_TRUE(MissionMenu::Instance()->MissionButtons()[0]->Owner().GetComponent<Button>()->interactable);
    MissionMenu::Instance()->OnBackPressed();
    Step();
    EXPECT_THAT(ScreenReader::Buttons(), ElementsAre("Downtown", "Back"));
}

// A button tells content whether it holds a mission; an empty one has the inactive face and cannot be pressed.
TEST_F(MissionMenuTest, AButtonReportsWhetherItHoldsAMission) {
    // Both markers start inactive, so one can only become active through the button's events.
    SceneObject& root = Spawn(R"({"children": [
        {"name": "ForAMission", "active": false}, {"name": "ForNone", "active": false},
        {"name": "Button", "template": "MissionButton", "components": {"MissionButtonUI": {
            "OnActivate": {"target": "../ForAMission", "method": "SetActive"},
            "OnDeactivate": {"target": "../ForNone", "method": "SetActive"}}}}]})");
    MissionButtonUI& button = *root.FindDescendant("Button")->GetComponent<MissionButtonUI>();
    const Handle<MissionSequence> mission = MissionManagerSO::Instance().Missions.Find("Downtown")->Missions[0];
    // Unlocked, so that having a mission or not is all that decides whether the button can be
    // pressed.
    mission->Unlocked = true;
    // The same button goes from a mission to none and back, which shows that each setup undoes the
    // last. In the second case ForAMission must turn off again and ForNone turn on.
    const struct {
        Handle<MissionSequence> mission;
        bool isInteractable;
    } cases[] = {{mission, true}, {nullptr, false}, {mission, true}};
    for (const auto& each : cases) {
        button.Setup(each.mission, 1);
        EXPECT_EQ(root.Find("ForAMission")->IsActiveSelf(), static_cast<bool>(each.mission));
        EXPECT_EQ(root.Find("ForNone")->IsActiveSelf(), !each.mission);
        EXPECT_EQ(button.GetComponent<Button>()->interactable, each.isInteractable);
    }
}

} // namespace
} // namespace varnel
