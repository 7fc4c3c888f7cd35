#include "Engine/Scene/Scenes.h"
#include "Engine/UI/ScreenReader.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Scripts/UI/Menus/MissionCompleteMenu.h"
#include "Tests/Support/PlayTest.h"

namespace varnel {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// The canvas's own height, in units, that a screen of any shape shows at least.
constexpr float kCanvasHeight = 720;
constexpr float kCanvasWidth = 1280;
/// The smallest side of a control that a thumb hits without hitting its neighbour, in canvas units: about 7 mm on a
/// phone held sideways.
constexpr float kThumbUnits = 64;
/// Pixels that two controls may share: their ink outlines and the corners of a slanted or tilted face.
constexpr float kSharedEdge = 6;
/// Only the main menu shows it.
constexpr std::string_view kMainMenuText = "Swing through the city";

struct ScreenSize {
    int width;
    int height;
};

std::vector<std::string> Strings(const Json& list) {
    std::vector<std::string> strings;
    for (const Json& item : list.AsArray())
        strings.push_back(item.AsString());
    return strings;
}

std::string Describe(const ScreenReader::Control& control) {
    const Rect& box = control.bounds;
    return fmt::format("\"{}\" at ({:.0f}, {:.0f}) sized {:.0f} x {:.0f}", control.caption, box.min.x, box.min.y,
                       box.size.x, box.size.y);
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = glm::min(a.Max(), b.Max()) - glm::max(a.min, b.min);
    return shared.x > kSharedEdge && shared.y > kSharedEdge;
}

/// Each screen of the game, opened by input as a player would, at one screen size.
class ScreenLayoutTest : public PlayTest, public testing::WithParamInterface<ScreenSize> {
protected:
    ScreenLayoutTest() { driver.emplace(DriveOptions{.width = GetParam().width, .height = GetParam().height}); }

    void Click(std::string_view control) {
        Do(fmt::format("click {}", control));
        Wait(kAfterClick);
    }
    void Back() {
        Do("key escape down");
        Do("key escape up");
        Wait(kAfterClick);
    }

    /// Every control that a finger can reach lies on the screen, clear of every other, and is big enough to hit.
    void ExpectSoundLayout(std::string_view screen) {
        SCOPED_TRACE(screen);
        const ScreenSize size = GetParam();
        const float unit = std::min(size.width / kCanvasWidth, size.height / kCanvasHeight);
        const Rect whole{{0, 0}, {static_cast<float>(size.width), static_cast<float>(size.height)}};
        const std::vector<ScreenReader::Control> controls = ScreenReader::Controls();
        EXPECT_THAT(controls, Not(IsEmpty()));
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Rect& box = controls[i].bounds;
            EXPECT_TRUE(whole.Contains(box.min) && whole.Contains(box.Max())) << Describe(controls[i]) << " leaves it";
            EXPECT_GE(std::min(box.size.x, box.size.y), kThumbUnits * unit) << Describe(controls[i]) << " is small";
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(Overlap(box, controls[j].bounds))
                    << Describe(controls[i]) << " overlaps " << Describe(controls[j]);
        }
    }

    /// Over the main menu nothing of it shows through.
    void ExpectMainMenuHidden() { EXPECT_THAT(Strings(State()["texts"]), Not(Contains(kMainMenuText))); }

    static constexpr double kAfterClick = 0.4;
};

TEST_P(ScreenLayoutTest, EveryScreenKeepsItsControlsOnTheScreenApartAndBigEnoughForAThumb) {
    Wait(0.3);
    ASSERT_EQ(MenuOf(State()), "LoadingMenu_Initial");
    EXPECT_EQ(State()["timeScale"].AsNumber(), 0) << "the game waits behind the loading screen";
    ExpectSoundLayout("loading");
    Wait(2.7);
    ASSERT_EQ(MenuOf(State()), "ConsentForm");
    ExpectSoundLayout("consent");
    Click("Decline");
    ExpectSoundLayout("main menu");

    Click("Missions");
    ExpectMainMenuHidden();
    ExpectSoundLayout("campaigns");
    Click("Downtown");
    ExpectSoundLayout("missions");
    Click("1");
    ASSERT_EQ(MenuOf(State()), "MissionDetailsMenu");
    ExpectMainMenuHidden();
    ExpectSoundLayout("mission details");
    Back();
    Back();
    Back();

    Click("Abilities");
    ExpectMainMenuHidden();
    ExpectSoundLayout("abilities");
    Click("1 star");
    ExpectSoundLayout("a skill for sale");
    Click("Owned");
    ExpectSoundLayout("an equipped skill");
    Back();

    Click("Settings");
    ExpectMainMenuHidden();
    ExpectSoundLayout("settings");
    Back();

    // A full row of skill buttons, which the HUD picks up as play resumes.
    SkillManagerSO::Instance().SetActiveSkill(1, SwingSkillID::Glide);
    SkillManagerSO::Instance().SetActiveSkill(2, SwingSkillID::Flames);
    Click("Play");
    Wait(4);
    ASSERT_EQ(MenuOf(State()), "GameplayMenu");
    EXPECT_THAT(Strings(State()["texts"]), IsEmpty()) << "the countdown has ended";
    EXPECT_THAT(Strings(State()["buttons"]), Contains("Skill3"));
    ExpectSoundLayout("play");
    Click("Pause");
    ExpectSoundLayout("paused");

    Click("Missions");
    Click("Downtown");
    Click("1");
    Click("Start");
    ASSERT_TRUE(WaitUntil(30, [](const Json& state) {
        return std::ranges::count(state["buttons"].AsArray(), Json("Next")) > 0;
    })) << State().Dump();
    ExpectSoundLayout("a dialogue");
    ASSERT_TRUE(WaitUntil(30, [this](const Json& state) {
        if (std::ranges::count(state["buttons"].AsArray(), Json("Next")) > 0)
            driver->Run("click Next");
        return !state["mission"].IsNull() && !state["mission"]["target"].IsNull();
    })) << State().Dump();
    ExpectSoundLayout("a mission");
    Click("Pause");
    EXPECT_THAT(Strings(State()["buttons"]), Contains("Abort"));
    ExpectSoundLayout("paused in a mission");
    Click("Play");
    Wait(4);

    const Handle<CharacterBase> player = Scenes().FindWithTag("Player")->GetComponent<CharacterBase>();
    player->TakeDamage(player->MaxHealth() * 2, Vec3(0, 0, 1));
    Wait(1);
    ASSERT_EQ(MenuOf(State()), "DeathMenu");
    ExpectSoundLayout("death");
    Click("Revive");

    MissionCompleteMenu::Show()->ShowMissionComplete(2);
    Wait(4);
    ExpectSoundLayout("mission complete");
}

INSTANTIATE_TEST_SUITE_P(, ScreenLayoutTest,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080}, ScreenSize{1024, 768}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace varnel
