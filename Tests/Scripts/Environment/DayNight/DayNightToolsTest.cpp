/*
 * Spawns day/night components from JSON into a test world, advances frames, and checks what
 * reaches materials, lights, wind, panel text and the log. The clock is the state they share:
 * cloud alpha follows its phase, while the panel both shows its hour and sets it. After the hour
 * changes, the tests let a frame pass before reading panel text, sun rotation or wind, because
 * those follow the clock rather than being written with it.
 */
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Environment/DayNight/CloudAlphaController.h"
#include "Scripts/Environment/DayNight/DayNightSetup.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;

// Puffs carries a float _Alpha, Tinted keeps its alpha as the fourth component of _BaseColor, and
// Bare is given neither, which makes it the unrecognised case.
constexpr std::string_view kAssets = R"([
    {"$type": "Material", "$name": "Puffs", "shader": "Clouds", "floats": {"_Alpha": 1}},
    {"$type": "Material", "$name": "Tinted", "shader": "Water", "colors": {"_BaseColor": [0.8, 0.8, 0.9, 1]}},
    {"$type": "Shader", "$name": "Plain", "fragment": "Unlit.frag"},
    {"$type": "Material", "$name": "Bare", "shader": "Plain"}
])";

class DayNightToolsTest : public WorldTest {
protected:
    DayNightToolsTest() { Restart(kAssets); }

    // The doubled braces are fmt escapes that come out as single ones, and the lone {} takes the
    // hour. Hours are fractional, so 6.5 means 06:30.
    DayNightManager& SpawnClock(float hour = 12) {
        auto& clock = *Spawn(fmt::format(R"({{"name": "Clock",
            "components": {{"DayNightManager": {{"settings": {{"currentTimeOfDay": {}}}}}}},
            "children": [{{"name": "Sun", "components": {{"Light": {{}}}}}}]}})",
                                         hour))
                           .GetComponent<DayNightManager>();
        return clock;
    }

    // The fields are pasted between the component's own braces, so pass a plain list of JSON
    // members without an outer pair.
    CloudAlphaController& SpawnClouds(std::string_view fields = R"("cloudMaterials": ["Puffs"])") {
        return *Spawn(fmt::format(R"({{"components": {{"CloudAlphaController": {{{}}}}}}})", fields))
                    .GetComponent<CloudAlphaController>();
    }

    static float AlphaOf(std::string_view material) { return Assets().Load<Material>(material)->GetFloat("_Alpha"); }
};

TEST_F(DayNightToolsTest, CloudsFadeInTowardsThePhaseAndTestTargetsLastUntilTheNextClockStep) {
    DayNightManager& clock = SpawnClock(12);
    CloudAlphaController& clouds = SpawnClouds();
    Step();
    EXPECT_TRUE(log.Contains("CloudAlphaController: Using alpha property '_Alpha' for material 'Puffs'"));
    // One frame into the fade the alpha is still near its start; after Run(3) it has all but
    // reached the noon value of 1.
    EXPECT_LT(clouds.CurrentAlpha(), 0.1f);
    Run(3);
    EXPECT_GT(AlphaOf("Puffs"), 0.99f);

    clouds.TestNightAlpha();
    EXPECT_FLOAT_EQ(clouds.TargetAlpha(), 0.1f);
    // A running clock sets the target again on its next step, so the test value of 0.1 gives way
    // to 1.
    Step();
    EXPECT_FLOAT_EQ(clouds.TargetAlpha(), 1);
    // With the clock paused nothing sets the target again, and 0.1 outlives a whole Run(1).
    clock.PauseTime();
    clouds.TestNightAlpha();
    Run(1);
    EXPECT_FLOAT_EQ(clouds.TargetAlpha(), 0.1f);

    clock.SetTime(22);
    // The value is clamped, 1.7 becoming 1. Since 22 already lies in the Night phase, the new
    // value is also the target at once, without a step in between.
    clouds.SetCloudAlpha(TimeOfDay::Night, 1.7f);
    EXPECT_FLOAT_EQ(clouds.GetCloudAlpha(TimeOfDay::Night), 1);
    EXPECT_FLOAT_EQ(clouds.TargetAlpha(), 1);
}

TEST_F(DayNightToolsTest, WithoutSmoothingColourAlphasAreWrittenAndUnknownMaterialsReported) {
    SpawnClock(22);
    SpawnClouds(R"("cloudMaterials": ["Tinted", "Bare"], "smoothTransition": false)");
    Step();
    // Only the fourth component changes, from 1 to 0.1, and it gets there in a single frame
    // because smoothing is off.
    EXPECT_EQ(Assets().Load<Material>("Tinted")->GetColor("_BaseColor"), (Color{0.8f, 0.8f, 0.9f, 0.1f}));
    EXPECT_TRUE(log.Contains("CloudAlphaController: Material 'Bare' doesn't have a recognized alpha property"));

    // This controller leaves smoothTransition at its default, and the same material now leads to
    // the message about falling back to _Color.
    Spawn(R"({"components": {"CloudAlphaController": {"cloudMaterials": ["Bare"]}}})");
    Step();
    EXPECT_TRUE(log.Contains("CloudAlphaController: No specific alpha property found, using _Color property"));
}

TEST_F(DayNightToolsTest, ToolsWithoutAClockReportItOnce) {
    SpawnClouds();
    Spawn(R"({"components": {"DayNightUI": {}}})");
    Run(1);
    // Many frames have passed, so an exact list of two also proves that neither component repeats
    // its error on each frame.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("CloudAlphaController: DayNightManager not found! Please ensure there's a DayNightManager "
                            "in the scene.",
                            "DayNightUI: No DayNightManager found in the scene!"));
}

TEST_F(DayNightToolsTest, TheSetUpBuildsTheWholeSystemOnceAndThePanelDrivesTheClock) {
    Spawn(R"({"components": {"DayNightSetup": {}}})");
    Step();
    EXPECT_TRUE(log.Contains("DayNightManager created successfully!"));
    const Handle<DayNightManager> clock = Scenes().FindComponent<DayNightManager>();
    const Handle<DayNightUI> panel = Scenes().FindComponent<DayNightUI>();
    ASSERT_TRUE(clock && panel);
    EXPECT_TRUE(Scenes().FindComponent<DayNightEnvironment>());
    EXPECT_TRUE(Scenes().Find("Wind Zone"));
    EXPECT_EQ(clock->settings.directionalLight, Scenes().Find("Directional Light")->GetComponent<Light>());

    // Counted after the first build, so that anything a second build added would show as a
    // difference.
    const std::size_t objects = Scenes().ObjectCount();
    Scenes().FindComponent<DayNightSetup>()->SetupCompleteSystem();
    EXPECT_EQ(Scenes().ObjectCount(), objects);
    EXPECT_EQ(log.Count("DayNightUI already exists in the scene."), 1);

    clock->SetTime(6.5f);
    Step();
    EXPECT_EQ(panel->timeText->Text(), "06:30");
    EXPECT_EQ(panel->timeOfDayText->Text(), "Sunrise");
    EXPECT_EQ(panel->timeOfDayText->color, (Color{1, 165.0f / 255, 0, 1}));

    // The slider reaches the clock inside the call: 19.5 is already Night with no step in between.
    panel->timeSlider->SetValue(19.5f);
    EXPECT_EQ(clock->CurrentTimeOfDay(), TimeOfDay::Night);
    panel->pauseButton->Submit();
    EXPECT_FALSE(panel->pauseButton->interactable);
    EXPECT_TRUE(panel->resumeButton->interactable);
    panel->noonButton->Submit();
    EXPECT_EQ(clock->CurrentTime(), 12);
}

TEST_F(DayNightToolsTest, OverlappingFastForwardsGiveBackTheDayLengthFromBeforeTheFirst) {
    Spawn(R"({"components": {"DayNightSetup": {}}})");
    Step();
    DayNightManager& clock = *Scenes().FindComponent<DayNightManager>();
    DayNightUI& panel = *Scenes().FindComponent<DayNightUI>();
    // The base length is 2 and a fast forward halves it to 1. The second press comes while the
    // first is still in force, so the length stays 1 instead of dropping to 0.5, and the end moves
    // back. Had the second press saved the length it found, the last check would give 1 and not 2.
    clock.SetDayLength(2);
    panel.fastForwardButton->Submit();
    EXPECT_FLOAT_EQ(clock.settings.dayLengthInMinutes, 1);
    Run(3);
    panel.fastForwardButton->Submit();
    Run(3);
    EXPECT_FLOAT_EQ(clock.settings.dayLengthInMinutes, 1);
    Run(3);
    EXPECT_FLOAT_EQ(clock.settings.dayLengthInMinutes, 2);
}

TEST_F(DayNightToolsTest, TheSetUpKeepsWhatTheSceneHas) {
    Spawn(R"({"name": "Gust", "components": {"WindZone": {}}})");
    Spawn(R"({"name": "Sun", "components": {"Light": {"type": "Directional"}}})");
    // The wind zone is assigned between the spawn and the step, because the set-up builds during
    // the step and has to find the field filled by then.
    Spawn(R"({"components": {"DayNightSetup": {"createUI": false}}})").GetComponent<DayNightSetup>()->windZone =
        Scenes().Find("Gust")->GetComponent<WindZone>();
    Step();
    // These are the names the set-up gives to objects it makes itself, so their absence shows that
    // Gust and Sun were kept in use.
    EXPECT_FALSE(Scenes().Find("Wind Zone"));
    EXPECT_FALSE(Scenes().Find("Directional Light"));
    EXPECT_FALSE(Scenes().FindComponent<DayNightUI>());
    EXPECT_EQ(Scenes().FindComponent<DayNightManager>()->settings.directionalLight,
              Scenes().Find("Sun")->GetComponent<Light>());
}

TEST_F(DayNightToolsTest, TheTestSceneTurnsItsOwnSunAndSwaysItsWind) {
    ASSERT_TRUE(Scenes().Load("DayNightTestScene"));
    Step();
    DayNightManager& clock = *Scenes().FindComponent<DayNightManager>();
    const Handle<Light> sun = clock.settings.directionalLight;
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->type, LightType::Directional);
    const WindZone& wind = *Scenes().Find("Wind")->GetComponent<WindZone>();
    const Light& lamp = *Scenes().Find("Lamp")->GetComponent<Light>();

    clock.SetTime(12);
    Step();
    // Rotation and wind are copied by value here, while sun and wind go on showing the live state,
    // so the checks below compare noon with 23 o'clock.
    const Quat noon = sun->Owner().Rotation();
    const float dayWind = wind.windMain;
    clock.SetTime(23);
    Run(1);
    EXPECT_GT(Distance(sun->Owner().Forward(), noon * kForward), 0.1f);
    EXPECT_NE(wind.windMain, dayWind);
    // The street lamp stays a street lamp: the clock never turns it.
    EXPECT_NE(sun.Get(), &lamp);
}

} // namespace
} // namespace varnel
