/*
 * Drives the HUD widgets through simulated time and reads the result as a player would, through
 * the texts the screen reader finds. Most tests spawn a template, trigger a widget, run for a
 * chosen span and compare the visible texts in order. The spans sit just before or after the
 * moment a toast, banner or popup should change, so changing a duration in a widget means changing
 * the numbers here.
 */
#include "Engine/Loop/Time.h"
#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/Controls/Toggle.h"
#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Engine/UI/ScreenReader.h"
#include "Scripts/UI/HUD/ChecklistSideUI.h"
#include "Scripts/UI/HUD/TextPopupUI.h"
#include "Scripts/UI/Overlays/NotificationManagerUI.h"
#include "Scripts/UI/Rows.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using ScreenReader::Texts;
using testing::ElementsAre;
using testing::IsEmpty;
using HudTest = WorldTest;

// A minimal objective for the checklist, with its event left public so that a test can look for
// leftover subscribers.
struct Goal : ICompletable, IHasDescription {
    explicit Goal(std::string name) : name(std::move(name)) {}

    bool IsCompleted() const override { return isDone; }
    Event<>& OnCompleted() override { return completed; }
    void Complete() override {
        // Set before the event is raised, so a subscriber that asks IsCompleted from its handler
        // already gets true.
        isDone = true;
        completed.Raise();
    }
    std::string Description() const override { return name; }

    std::string name;
    bool isDone = false;
    Event<> completed;
};

TEST_F(HudTest, ToastsStackAndTimeOutEvenInAPause) {
    Spawn(R"({"template": "Notifications"})");
    NotificationManagerUI& toasts = NotificationManagerUI::Instance();
    // With the scale at 0, scaled time stands still, so the toasts must count unscaled time to
    // leave at all.
    Time::SetScale(0);
    toasts.ShowNotification("first");
    toasts.ShowNotification("hidden", NotificationType::Info, true);
    Run(1);
    toasts.ShowNotification("second");
    // At 3.3 seconds "first" is still fading and its text still counts as shown. At 3.6 it is
    // gone, while "second", shown a second later, is only 2.6 seconds old.
    Run(2.3f);
    EXPECT_THAT(Texts(), ElementsAre("first", "second"));
    Run(0.3f);
    EXPECT_THAT(Texts(), ElementsAre("second"));
    toasts.ClearAllNotifications();
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_FALSE(log.Contains("hidden"));
}

TEST_F(HudTest, ABurstOfToastsKeepsOnlyTheNewestFew) {
    Spawn(R"({"template": "Notifications"})");
    for (const char* message : {"1", "2", "3", "4", "5", "6"})
        NotificationManagerUI::Instance().ShowNotification(message);
    Step();
    EXPECT_THAT(Texts(), ElementsAre("3", "4", "5", "6"));
    // A little over the 3.5 seconds that a toast lives, counted from the burst.
    Run(3.6f);
    EXPECT_THAT(Texts(), IsEmpty()) << "the ones let go early leave nothing to run later";
}

TEST_F(HudTest, AToastStaysThreeSecondsThenFadesForHalfASecond) {
    Spawn(R"({"template": "Notifications"})");
    NotificationManagerUI::Instance().ShowNotification("saved");
    const auto alpha = [] { return Scenes().FindComponent<UIWithDescription>()->GetComponent<CanvasGroup>()->alpha; };
    // Just short of the three seconds. The next run ends near 3.22, a little under halfway through
    // the fade, and the wide bounds leave room for frame steps.
    Run(2.96f);
    EXPECT_EQ(alpha(), 1);
    Run(0.26f);
    EXPECT_GT(alpha(), 0.1f);
    EXPECT_LT(alpha(), 0.9f);
}

TEST_F(HudTest, ABannerEndsOnItsLatestText) {
    SceneObject& object = Spawn(R"({"template": "ComboBanner"})");
    GameSideUI& banner = *object.GetComponent<GameSideUI>();
    // "B" arrives at 0.5 seconds and "C" at 0.6, yet at 0.8 "A" is still on screen, because the
    // change of text takes time. By 1.4 the banner shows "C", the last text asked for.
    banner.SetText("A");
    Run(0.5f);
    banner.SetText("B");
    Run(0.1f);
    banner.SetText("C");
    Run(0.2f);
    EXPECT_THAT(Texts(), ElementsAre("A"));
    Run(0.6f);
    EXPECT_THAT(Texts(), ElementsAre("C"));

    banner.SetText("");
    Run(0.3f);
    // Arrives while the banner is closing. The second that follows is longer than a close takes,
    // so a close that was not called off would have hidden "D".
    banner.SetText("D");
    Run(1);
    EXPECT_THAT(Texts(), ElementsAre("D"));
    banner.SetText("");
    Run(0.6f);
    EXPECT_FALSE(object.IsActiveSelf());
}

// The mission banner grows with its lines rather than squeezing or cutting them.
TEST_F(HudTest, TheMissionBannerHoldsEveryLineOfAParallelList) {
    SceneObject& object = Spawn(R"({"template": "MissionInfoBanner"})");
    object.GetComponent<GameSideUI>()->SetText("Parallel missions:\n• Scout both crossings: Z zips you to a grapple "
                                               "point\n• Scout both crossings: in the air L fires your skill\n");
    Run(1);
    // Forces a layout pass so that the placed sizes read below belong to the new text.
    Canvases().Layout();
    TextLabel& text = *object.Find("Banner/Text")->GetComponent<TextLabel>();
    const Vec2 room = text.Placed().size;
    // An equal size means the text was not shrunk to fit; the next check makes sure that the
    // wrapped lines fit the height at this width.
    EXPECT_FLOAT_EQ(text.FittedFontSize(room), text.fontSize);
    EXPECT_GE(room.y, text.PreferredSize(room.x).y);
    EXPECT_GE(object.Find("Banner/Background")->GetComponent<Image>()->Placed().size.y, room.y);
}

TEST_F(HudTest, ChecklistRowsFollowTheirObjectivesUntilHidden) {
    SceneObject& object = Spawn(R"({"template": "Checklist"})");
    ChecklistSideUI& checklist = *object.GetComponent<ChecklistSideUI>();
    Goal done("Done"), open("Open");
    done.Complete();
    const std::array<ICompletable*, 2> goals{&done, &open};
    checklist.Setup(goals);
    // The repeated call must replace the rows, not add a second pair.
    checklist.Setup(goals);
    EXPECT_THAT(Texts(), ElementsAre("Done", "Open"));
    Step();
    const auto rows = object.GetComponentsInChildren<Toggle>();
    EXPECT_TRUE(rows[0]->IsOn() && !rows[1]->IsOn());
    open.Complete();
    // No frame is stepped after Complete, so the row has to change inside the event itself.
    EXPECT_TRUE(rows[1]->IsOn());

    checklist.Setup({});
    Step();
    EXPECT_FALSE(object.IsActiveSelf());
    // An empty setup must also drop the subscriptions, or a later completion would still reach a
    // row that is gone.
    EXPECT_FALSE(open.completed.HasSubscribers());
}

TEST_F(HudTest, ARowWithoutItsLabelOrIconIsLeftAlone) {
    // Both components are spawned without the children they write to, and the setters must cope
    // with that.
    SceneObject& row = Spawn(R"({"components": {"UIWithDescription": {}, "UIWithIcon": {}}})");
    row.GetComponent<UIWithDescription>()->SetDescription("Saved");
    row.GetComponent<UIWithIcon>()->SetIcon({});
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(HudTest, ASecondPopupStartsAfresh) {
    Spawn(R"({"template": "TextPopup"})");
    Step();
    TextPopupUI::Instance().ShowPopup("+10");
    Run(1);
    TextPopupUI::Instance().ShowPopup("+20");
    // "+20" appeared at 1 second and is still up at 4, then gone at 4.3. A timer left over from
    // "+10" would have closed it about a second early.
    Run(3);
    EXPECT_THAT(Texts(), ElementsAre("+20"));
    Run(0.3f);
    EXPECT_THAT(Texts(), IsEmpty());
}

} // namespace
} // namespace varnel
