/*
 * Checks that the HUD's three skill buttons mirror the list of active skills, and that a tap
 * passes its skill on only while the buttons are enabled. The fixture brings the game into play,
 * and its helpers look the buttons up by name below the gameplay menu. The tests change the list
 * or tap a button, then compare what the buttons show or what the `activeSkill` and `trigger`
 * assets hold.
 */
#include "Scripts/UI/Skills/SkillButtonsUI.h"

#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Scripts/UI/Menus/GameplayMenu.h"
#include "Scripts/UI/Menus/MainMenu.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class SkillButtonsUITest : public WorldTest {
protected:
    /// In play with the slots every player starts with: the HUD up, the main menu and its countdown gone.
    SkillButtonsUITest() {
        (void)SkillManagerSO::Instance();
        GameplayMenu::Show();
        Step();
        MainMenu::Instance()->OnGameplayButtonClicked();
        Run(3.2f);
    }

    // The id must be in the table, as the result of the lookup is dereferenced unchecked.
    static Handle<SkillData> Skill(SwingSkillID id) { return *SkillManagerSO::Instance().FullSwingSkillData.Find(id); }
    static SceneObject& Button(std::string_view name) {
        return *GameplayMenu::Instance()->Owner().FindDescendant(name);
    }
    /// Which of the three buttons show, and the skill of each one shown.
    static std::vector<Handle<SkillData>> Shown() {
        // The result has three entries in button order. A hidden button counts as null, whatever
        // skill it may still hold.
        std::vector<Handle<SkillData>> shown;
        for (const std::string_view name : {"Skill1", "Skill2", "Skill3"})
            shown.push_back(Button(name).IsActiveSelf() ? Button(name).GetComponent<AbilityItemUI>()->SkillData()
                                                        : nullptr);
        return shown;
    }
    // The type needs its namespace here because the fixture's own `Button` function hides it.
    static void Tap(std::string_view name) { Button(name).GetComponent<varnel::Button>()->Submit(); }

    // Both assets load before the constructor's body runs, so before the game goes into play.
    Handle<SkillDataVariable> activeSkill = Assets().Load<SkillDataVariable>("ActiveSkill");
    Handle<BoolTriggerVariable> trigger = Assets().Load<BoolTriggerVariable>("SwingSkillTrigger");
};

TEST_F(SkillButtonsUITest, ButtonsFollowTheSlotsThatTheListAnnounces) {
    EXPECT_THAT(Shown(), testing::ElementsAre(Skill(SwingSkillID::WebDash), nullptr, nullptr));
    const Handle<ScriptableListSkillData> slots = SkillManagerSO::Instance().ActiveSkills;
    // No frame is stepped between these changes and the check, so the buttons have to follow the
    // list as it changes.
    slots->Clear();
    slots->Add(Skill(SwingSkillID::Glide));
    slots->Add(Skill(SwingSkillID::Flames));
    EXPECT_THAT(Shown(), testing::ElementsAre(Skill(SwingSkillID::Glide), Skill(SwingSkillID::Flames), nullptr))
        << "a third button beyond a list of two hides";
}

TEST_F(SkillButtonsUITest, ATapWhileTheButtonsAreOffDoesNothingAndOneAfterFiresTheSkill) {
    // Cleared first, so that a skill found after the tap could only have come from the tap.
    activeSkill->SetValue(nullptr);
    const Handle<SkillButtonsUI> buttons = GameplayMenu::Instance()->Owner().GetComponentInChildren<SkillButtonsUI>();
    buttons->EnableButtons(false);
    Tap("Skill1");
    EXPECT_FALSE(activeSkill->Value());
    EXPECT_FALSE(trigger->Value());
    EXPECT_TRUE(Button("Skill1").IsActiveSelf()) << "switched off, not hidden";

    buttons->EnableButtons(true);
    Tap("Skill1");
    EXPECT_EQ(activeSkill->Value(), Skill(SwingSkillID::WebDash));
    EXPECT_TRUE(trigger->Value());
    EXPECT_TRUE(log.Contains("Selected skill 0"));
}

} // namespace
} // namespace varnel
