/*
 * Drives menus, buttons, lists and thumb controls with simulated touches and keys. The fixture
 * loads kMenus, whose list buttons call Choose with 1, 2 or 3, so chosen tells which one clicked
 * and 0 that none did. Each touch phase gets a frame of its own, and ScreenReader tells where a
 * control is and which buttons can be used.
 */
#include "Engine/Input/Input.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/OnScreenControls.h"
#include "Engine/UI/Controls/PointerRouter.h"
#include "Engine/UI/Menu.h"
#include "Engine/UI/ScreenReader.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;

class LowerMenu : public Menu<LowerMenu> {
public:
    int chosen = 0;
    void Choose(int number) { chosen = number; }

    // Choose is listed so that the onClick entries in kMenus can call it by name.
    VARNEL_CLASS(LowerMenu, MenuBase, Choose)
};

class UpperMenu : public Menu<UpperMenu> {
    VARNEL_CLASS(UpperMenu, MenuBase)
};

VARNEL_REGISTER(LowerMenu)
VARNEL_REGISTER(UpperMenu)

constexpr std::string_view kMenus = R"([
    {"$type": "Template", "$name": "LowerMenu", "components": {"LowerMenu": {"destroyWhenClosed": false}}, "children": [
        {"template": "ScrollList", "components": {"RectTransform": {"size": [400, 200]}}, "children": [
            {"name": "Content", "children": [
                {"name": "One", "template": "TextButton", "components": {"Button": {"onClick": {"method": "Choose", "arguments": [1]}}}},
                {"name": "Two", "template": "TextButton", "components": {"Button": {"onClick": {"method": "Choose", "arguments": [2]}}}},
                {"name": "Three", "template": "TextButton", "components": {"Button": {"onClick": {"method": "Choose", "arguments": [3]}}}}]}]}]},
    {"$type": "Template", "$name": "UpperMenu", "components": {"UpperMenu": {"hidesMenusBeneath": true}}, "children": [
        {"template": "TextButton", "components": {"TextLabel": {"text": "Back"}, "Button": {"onClick": "OnBackPressed"}}}]}
])";

class ControlsTest : public WorldTest {
protected:
    ControlsTest() { Restart(kMenus); }

    static Vec2 At(std::string_view control) { return ScreenReader::FindControl(control).value(); }
    void Touch(int id, TouchPhase phase, Vec2 point) {
        Input().SetTouch(id, phase, point);
        Step();
    }
    void Swipe(Vec2 from, Vec2 to) {
        Touch(0, TouchPhase::Began, from);
        Touch(0, TouchPhase::Moved, to);
        Touch(0, TouchPhase::Ended, to);
    }
    void Tap(Vec2 point) { Swipe(point, point); }
    // The key goes down and up before a single Step, so a press shorter than a frame must still
    // count.
    void Press(std::string_view key) {
        Input().SetKey(key, true);
        Input().SetKey(key, false);
        Step();
    }
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedWhileItWorks) {
    const Handle<LowerMenu> menu = LowerMenu::Show();
    Button& one = *Scenes().Find("One")->GetComponent<Button>();
    const Vec2 point = At("One");

    // Four taps that must not click: one let go outside the button, one while it isn't
    // interactable, one with the button disabled between press and release, and one on a canvas
    // that covers it. The last tap of the test shows that none of them left the button stuck.
    Swipe(point, point + Vec2(400, 0));
    one.interactable = false;
    Tap(point);
    EXPECT_THAT(ScreenReader::Buttons(), ElementsAre("Two"));
    one.interactable = true;
    Touch(0, TouchPhase::Began, point);
    one.SetEnabled(false);
    Touch(0, TouchPhase::Ended, point);
    one.SetEnabled(true);
    const Handle<SceneObject> cover =
        Spawn(R"({"template": "Backdrop", "components": {"Canvas": {"sortOrder": 200}}})");
    Tap(point);
    EXPECT_EQ(menu->chosen, 0);
    EXPECT_FALSE(one.IsPressed());

    cover->DestroyNow();
    Tap(point);
    EXPECT_EQ(menu->chosen, 1);
}

TEST_F(ControlsTest, DraggingAListScrollsItInsteadOfClicking) {
    const Handle<LowerMenu> menu = LowerMenu::Show();
    EXPECT_THAT(ScreenReader::Buttons(), ElementsAre("One", "Two"));
    // Both points are worked out before the first touch moves the list. The drag of 300 is longer
    // than the list's height of 200, yet the list must come to rest at its end, showing Two and
    // Three.
    Swipe(At("Two"), At("Two") + Vec2(0, 300));
    Run(1);
    EXPECT_EQ(menu->chosen, 0);
    EXPECT_THAT(ScreenReader::Buttons(), ElementsAre("Two", "Three"));
}

TEST_F(ControlsTest, KeysReachAControlThatIsScrolledAway) {
    const Handle<LowerMenu> menu = LowerMenu::Show();
    // The leading enter must choose nothing. Three steps down then end on Three, which starts
    // below the visible part, so the list has to scroll to it.
    for (const std::string_view key : {"enter", "downArrow", "downArrow", "downArrow"})
        Press(key);
    EXPECT_EQ(menu->chosen, 0);
    Press("enter");
    EXPECT_EQ(menu->chosen, 3);
    EXPECT_THAT(ScreenReader::Buttons(), ElementsAre("Two", "Three"));
}

TEST_F(ControlsTest, MenusStackAndCloseOnlyFromTheTop) {
    const Handle<LowerMenu> lower = LowerMenu::Show();
    const Handle<UpperMenu> first = UpperMenu::Show();
    // Hiding a menu that isn't on top must do nothing; lower being active again once UpperMenu has
    // gone proves it.
    LowerMenu::Hide();
    EXPECT_THAT(ScreenReader::Buttons(), ElementsAre("Back"));

    UpperMenu::Hide();
    EXPECT_NE(UpperMenu::Show(), first) << "shown again in the frame that it closed";
    Tap(At("Back"));
    EXPECT_FALSE(UpperMenu::Instance());
    EXPECT_TRUE(lower->IsActiveAndEnabled());

    Press("escape");
    EXPECT_FALSE(Menus().Top());
    // destroyWhenClosed is false for this menu, so closing it keeps the object and Show gives back
    // the same one.
    EXPECT_EQ(LowerMenu::Show(), lower);
    EXPECT_TRUE(lower->IsActiveAndEnabled());
}

TEST_F(ControlsTest, ThumbsWorkStickAndButtonTogetherAndHidingLetsGo) {
    SceneObject& hud = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"template": "TouchStick", "components": {"RectTransform": {"anchor": "BottomLeft"}}},
        {"template": "TouchButton", "components": {"RectTransform": {"anchor": "BottomRight"}}}]})");
    const Control stick = *Control::FromPath("<Gamepad>/leftStick");
    Touch(1, TouchPhase::Began, At("TouchStick"));
    Touch(2, TouchPhase::Began, At("TouchButton"));
    // Touch 3 starts on empty screen, so that BeganOnControl has a touch to answer false for.
    Touch(3, TouchPhase::Began, {640, 500});
    Touch(1, TouchPhase::Moved, At("TouchStick") + Vec2(0, 400));
    EXPECT_THAT(Input().Value(stick), IsNear(Vec2(0, 1), 0.001f));
    EXPECT_TRUE(Input().IsHeld("<Gamepad>/buttonSouth"));
    EXPECT_TRUE(Pointers().BeganOnControl(1));
    EXPECT_FALSE(Pointers().BeganOnControl(3));

    // The touches are still down here; hiding the controls must bring stick and button back to
    // rest without an Ended phase.
    hud.SetActive(false);
    Step();
    EXPECT_EQ(Input().Value(stick), Vec2(0));
    EXPECT_FALSE(Input().IsHeld("<Gamepad>/buttonSouth"));
}

} // namespace
} // namespace varnel
