/*
 * Plays through the abilities menu by pressing its items and slots by object name, then checks the
 * skill slots, the button labels and the gameplay HUD. A press only selects; assigning,
 * unassigning and buying are separate calls that act on the current selection. The menu and the
 * HUD share the slots held by SkillManagerSO, so a change made in one must appear in the other.
 * Steps between the calls give the menu time to rebuild its lists.
 */
#include "Scripts/UI/Menus/AbilitiesMenu.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/UI/ScreenReader.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Scripts/UI/Loading/LoadingMenu_Initial.h"
#include "Scripts/UI/Menus/GameplayMenu.h"
#include "Scripts/UI/Menus/MainMenu.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::Contains;

class AbilitiesMenuTest : public WorldTest {
protected:
    AbilitiesMenuTest() {
        SkillManagerSO& skills = SkillManagerSO::Instance();
        // The skills are added straight to the runtime list, without a purchase, before a menu
        // opens. The defaults then place Web Dash in the first slot.
        skills.UnlockedSkills->Add(Skill(SwingSkillID::WebDash));
        skills.UnlockedSkills->Add(Skill(SwingSkillID::Glide));
        skills.SetDefaultActiveSkills();
    }

    static Handle<SkillData> Skill(SwingSkillID id) { return *SkillManagerSO::Instance().FullSwingSkillData.Find(id); }
    /// A click on the item or slot of that object name.
    static void Press(std::string_view name) {
        // The menu must be open, since its instance is used unchecked. The search stays inside it,
        // so a HUD object of the same name is not pressed by mistake.
        const Handle<SceneObject> object = AbilitiesMenu::Instance()->Owner().FindDescendant(name);
        ASSERT_TRUE(object) << name;
        object->GetComponent<Button>()->Submit();
    }
    static std::vector<Handle<SkillData>> Slots() { return SkillManagerSO::Instance().ActiveSkills->Items(); }
};

TEST_F(AbilitiesMenuTest, AnOwnedSkillGoesIntoTheChosenSlotAndTheHudFollowsWhenPlayResumes) {
    GameplayMenu::Show();
    Step();
    AbilitiesMenu::Show();
    Step();
    Press("Glide");
    Press("Slot2");
    EXPECT_THAT(ScreenReader::Buttons(), Contains("Equip"));
    // Joins the two selections made above: the skill "Glide" and the second slot, which is index 1
    // in Slots().
    AbilitiesMenu::Instance()->AssignSkill();
    Step();
    EXPECT_EQ(Slots()[1], Skill(SwingSkillID::Glide));

    // The list was rebuilt: selecting in it again finds no destroyed selection.
    Press("Glide");
    Step();
    EXPECT_THAT(ScreenReader::Buttons(), Contains("Unequip"));
    EXPECT_THAT(ScreenReader::Texts(), Contains("II"));

    AbilitiesMenu::Hide();
    MainMenu::Instance()->OnGameplayButtonClicked();
    // Leaves time for the return to play before the HUD is looked at.
    Run(3.2f);
    // HUD names count from one, so "Skill2" shows the slot at index 1. The third slot is empty,
    // and its button is hidden.
    const Handle<SceneObject> hudButton = GameplayMenu::Instance()->Owner().FindDescendant("Skill2");
    ASSERT_TRUE(hudButton);
    EXPECT_TRUE(hudButton->IsActiveInHierarchy());
    EXPECT_EQ(hudButton->GetComponent<AbilityItemUI>()->SkillData(), Skill(SwingSkillID::Glide));
    EXPECT_FALSE(GameplayMenu::Instance()->Owner().FindDescendant("Skill3")->IsActiveInHierarchy());
}

TEST_F(AbilitiesMenuTest, UnequippingEmptiesTheSlotButKeepsItsNumeral) {
    AbilitiesMenu::Show();
    Step();
    Press("Web Dash");
    AbilitiesMenu::Instance()->UnassignSkill();
    Step();
    EXPECT_FALSE(Slots()[0]);
    const Handle<SceneObject> slot = AbilitiesMenu::Instance()->Owner().FindDescendant("Slot1");
    // The icon and the numeral are separate children, and only the icon goes when the slot is
    // emptied.
    EXPECT_FALSE(slot->FindDescendant("Icon")->IsActiveSelf());
    EXPECT_TRUE(slot->FindDescendant("Slot")->IsActiveSelf());
}

TEST_F(AbilitiesMenuTest, ASkillBeyondTheStarsSaysSoAndItsPurchaseIsRefused) {
    AbilitiesMenu::Show();
    Step();
    Press("Blaze On");
    Step();
    EXPECT_THAT(ScreenReader::Buttons(), Contains("Insufficient Stars"));
    // Called directly, past the button's label, to show that the purchase itself refuses: the
    // skill costs 6 and no stars were earned.
    AbilitiesMenu::Instance()->PurchaseSkill();
    Run(1);
    EXPECT_TRUE(log.Contains("Purchase failed: Not enough stars! Required: 6"));
    EXPECT_FALSE(Menus().Top().As<LoadingMenu_Simple>()) << "the busy overlay closes";
}

// The combat list is neither bought nor equipped: the skill previewed there is the one the skill key plays.
TEST_F(AbilitiesMenuTest, TheCombatListPicksTheSkillOfTheFightKey) {
    AbilitiesMenu::Show();
    Step();
    Press("Combat");
    Step();
    // The lists replace each other, so an aerial skill cannot be found while the combat list is
    // up.
    EXPECT_FALSE(AbilitiesMenu::Instance()->Owner().FindDescendant("Glide"));
    Press("Teleport Strike");
    Step();
    // Previewing is enough to set the shared CombatSkill variable; no assign call is made.
    EXPECT_EQ(Assets().Load<SkillDataVariable>("CombatSkill")->Value(), Assets().Load<SkillData>("TeleportSkill"));
    EXPECT_THAT(ScreenReader::Texts(), Contains("In use"));
    const std::vector<std::string> buttons = ScreenReader::Buttons();
    EXPECT_THAT(buttons, testing::Not(Contains("Equip")));
    // Matches part of a label, so a button that adds a price to the word would be caught as well.
    EXPECT_THAT(buttons, testing::Not(Contains(testing::HasSubstr("Purchase"))));

    Press("Aerial");
    Step();
    EXPECT_TRUE(AbilitiesMenu::Instance()->Owner().FindDescendant("Glide"));
}

} // namespace
} // namespace varnel
