/*
 * Checks the timed reveal of the mission result: stars appear one after another, then the Continue
 * button, and leaving fades the screen. The tests start a reveal, let time run to chosen moments
 * and count what is visible.
 */
#include "Scripts/UI/Menus/MissionCompleteMenu.h"

#include "Engine/UI/ScreenReader.h"
#include "Scripts/UI/Overlays/ScreenFade.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MissionCompleteMenuTest : public WorldTest {
protected:
    MissionCompleteMenuTest() {
        Spawn(R"({"template": "ScreenFade"})");
        Step();
    }

    // Counts the stars that a search by name finds, which relies on hidden stars not being found.
    static int StarsShown() {
        int shown = 0;
        for (const char* name : {"Star1", "Star2", "Star3"})
            shown += Scenes().Find(name) ? 1 : 0;
        return shown;
    }
};

// A free-roam mission is listed by no campaign and saves nothing, but its result screen still reveals itself.
TEST_F(MissionCompleteMenuTest, AFreeRoamResultShowsItsStarsAndLetsThePlayerLeave) {
    const Handle<MissionCompleteMenu> menu = MissionCompleteMenu::Show();
    Step();
    EXPECT_THAT(ScreenReader::Buttons(), IsEmpty());
    menu->ShowMissionComplete(2);
    // At 2.6 seconds both stars are up but the button is not; it arrives by 3.8.
    Run(2.6f);
    EXPECT_EQ(StarsShown(), 2);
    EXPECT_THAT(ScreenReader::Buttons(), IsEmpty());
    Run(1.2f);
    EXPECT_THAT(ScreenReader::Buttons(), ElementsAre("Continue"));

    menu->OnCompleteMissionClicked();
    Step();
    EXPECT_FALSE(MissionCompleteMenu::Instance());
    EXPECT_GT(ScreenFade::Instance().Alpha(), 0);
    Run(3.5f);
    EXPECT_EQ(ScreenFade::Instance().Alpha(), 0);
}

TEST_F(MissionCompleteMenuTest, ANewRevealStartsFromTheHiddenScreen) {
    const Handle<MissionCompleteMenu> menu = MissionCompleteMenu::Show();
    menu->ShowMissionComplete(3);
    // Stops with two of three stars up, so the next call interrupts a running reveal. If the old
    // one went on, its third star would appear during the later wait.
    Run(3);
    EXPECT_EQ(StarsShown(), 2);
    menu->ShowMissionComplete(0);
    Step();
    EXPECT_EQ(StarsShown(), 0);
    Run(2.2f);
    EXPECT_EQ(StarsShown(), 0);
    EXPECT_THAT(ScreenReader::Buttons(), ElementsAre("Continue"));
    EXPECT_THAT(ScreenReader::Texts(), Contains("Mission complete"));
}

} // namespace
} // namespace varnel
