#include "Scripts/UI/Menus/AdTestUI.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/ScreenReader.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using AdTestUITest = WorldTest;

/// Built in code, the screen's controls are bound by name, down to the text inside the reward panel; without an ad
/// controller only the ads switch can be pressed.
TEST_F(AdTestUITest, AScreenBuiltInCodeIsBoundByNameAndOffersNoAdWithoutAController) {
    SceneObject& setup = Spawn(R"({"components": {"AdTestUISetup": {"createUIOnStart": true}}})");
    const Handle<SceneObject> setupObject(&setup);
    Step(2);
    EXPECT_FALSE(setupObject) << "the builder goes once the screen stands";
    ASSERT_TRUE(Scenes().Find("AdTestCanvas"));
    EXPECT_THAT(ScreenReader::Texts(), Contains("Ad Testing UI"));
    EXPECT_THAT(ScreenReader::Buttons(), ElementsAre("Toggle Ads"));
    EXPECT_TRUE(log.Contains("Ad Test UI created successfully!"));

    const std::optional<Vec2> toggle = ScreenReader::FindControl("Toggle Ads");
    ASSERT_TRUE(toggle);
    Scenes().Find("ToggleAdsButton")->GetComponent<Button>()->Submit();
    Step();
    EXPECT_THAT(ScreenReader::Texts(), Contains("Ads: DISABLED"));
    EXPECT_THAT(ScreenReader::Texts(), Not(Contains("Ads: ENABLED")));

    const Handle<AdTestUI> screen = Scenes().FindComponent<AdTestUI>();
    screen->OnRewardReceived();
    Step();
    EXPECT_THAT(ScreenReader::Texts(), Contains("Reward Received!"));
    Run(3.1f);
    EXPECT_THAT(ScreenReader::Texts(), Not(Contains("Reward Received!")));
}

} // namespace
} // namespace varnel
