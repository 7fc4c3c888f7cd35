/*
 * Drives the clock by setting hours or stepping frames and checks its phase, its events and the
 * look it gives to sun, sky, clouds, windows, colour and lightmaps. Setting the time changes the
 * look at once and raises no event; stepping a running clock reports the new time first and then a
 * new phase. The fixture restarts the world with small assets of its own, so most tests don't
 * depend on the shipped look. The last test loads the city scene and checks that its four times of
 * day differ.
 */
#include "Engine/Loop/Time.h"
#include "Engine/Render/Lighting/RenderSettings.h"
#include "Scripts/Environment/DayNight/DayNightManager.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;

// The windows start without their emission keyword, and the saturation starts at 5, which no phase
// sets, so each change can be seen. The list of lightmap parents starts empty.
constexpr std::string_view kAssets = R"([
    {"$type": "Material", "$name": "LitWindows", "shader": "Facade", "keywords": []},
    {"$type": "Material", "$name": "Puffs", "shader": "Clouds"},
    {"$type": "VolumeProfile", "$name": "Grade", "components": [{"$type": "ColorAdjustments", "saturation": 5}]},
    {"$type": "ScriptableListTransform", "$name": "Baked"}
])";

constexpr std::string_view kLookedAfter = R"({
    "directionalLight": "./Sun", "nightEmissionMaterials": ["LitWindows"], "cloudMaterials": ["Puffs"],
    "daySkybox": "SkyDay", "nightSkybox": "SkyNight", "sunriseSkybox": "SkySunrise", "sunsetSkybox": "SkySunset",
    "lightmapParents": "Baked"})";

// Compares each channel within 0.001, because blended colours rarely come out exact, and prints
// both colours on failure.
void ExpectColor(Color actual, Color expected) {
    constexpr float kTolerance = 0.001f;
    EXPECT_TRUE(std::abs(actual.r - expected.r) < kTolerance && std::abs(actual.g - expected.g) < kTolerance &&
                std::abs(actual.b - expected.b) < kTolerance && std::abs(actual.a - expected.a) < kTolerance)
        << fmt::format("({}, {}, {}, {}) is not ({}, {}, {}, {})", actual.r, actual.g, actual.b, actual.a, expected.r,
                       expected.g, expected.b, expected.a);
}

class DayNightTest : public WorldTest {
protected:
    DayNightTest() { Restart(kAssets); }

    /// A manager with a sun of its own, which has woken and shown its first frame.
    DayNightManager& SpawnManager(std::string_view settings = kLookedAfter) {
        // The settings go in as raw JSON, so they must be a whole object. "./Sun" in them means
        // the child spawned here.
        DayNightManager& manager = *Spawn(fmt::format(R"({{"name": "DayNight",
            "components": {{"DayNightManager": {{"settings": {}}}}},
            "children": [{{"name": "Sun", "components": {{"Light": {{}}}}}}]}})",
                                                      settings))
                                        .GetComponent<DayNightManager>();
        Step();
        return manager;
    }

    // Writes all events into one list in the order they come: times as numbers, phases as words.
    // Called after the spawn, so the first frame isn't in it.
    void Listen(DayNightManager& manager) {
        manager.onTimeChanged.Subscribe(&listener, [this](float hours) { heard.push_back(fmt::format("{}", hours)); });
        manager.onDayStart.Subscribe(&listener, [this] { heard.emplace_back("Day"); });
        manager.onNightStart.Subscribe(&listener, [this] { heard.emplace_back("Night"); });
        manager.onSunriseStart.Subscribe(&listener, [this] { heard.emplace_back("Sunrise"); });
        manager.onSunsetStart.Subscribe(&listener, [this] { heard.emplace_back("Sunset"); });
    }

    static Light& SunOf(const DayNightManager& manager) { return *manager.settings.directionalLight; }

    std::vector<std::string> heard;
};

TEST_F(DayNightTest, TheClockRunsOnGameTimeAndStandsStillInAPause) {
    DayNightManager& manager = SpawnManager();
    // Clock hours per second: 24 hours over the day's length in seconds. 1/60 belongs to a day of
    // 24 minutes, 24 / 1440.
    EXPECT_NEAR(manager.TimeMultiplier(), 1.0f / 60, 1e-6f);
    manager.SetTime(12);
    // Six seconds at 1/60 of an hour each add 0.1.
    Run(6);
    EXPECT_NEAR(manager.CurrentTime(), 12.1f, 0.001f);

    Time::SetScale(0);
    Run(6);
    EXPECT_NEAR(manager.CurrentTime(), 12.1f, 0.001f);
    // The scale is global, so it has to go back to 1 before the clock is expected to run again.
    Time::SetScale(1);

    Listen(manager);
    manager.PauseTime();
    Run(6);
    // A paused clock can still be set, and the sun follows at once, but nothing is announced.
    manager.SetTime(6);
    EXPECT_EQ(manager.CurrentTime(), 6);
    EXPECT_NEAR(SunOf(manager).intensity, 0.55f, 0.001f);
    EXPECT_THAT(heard, testing::IsEmpty());
    manager.TogglePause();
    Step();
    EXPECT_GT(manager.CurrentTime(), 6);

    // Half a minute is raised to the shortest day of one minute, which gives 24 / 60 = 0.4 hours a
    // second.
    manager.SetDayLength(0.5f);
    EXPECT_EQ(manager.settings.dayLengthInMinutes, 1);
    EXPECT_NEAR(manager.TimeMultiplier(), 0.4f, 1e-6f);
}

TEST_F(DayNightTest, EachHourFallsInItsPhaseAroundTheClock) {
    DayNightManager& manager = SpawnManager();
    // The sunrise and sunset windows include both their ends: 5 and 7 are sunrise, 7.01 is day. 24
    // stays a valid hour and counts as night.
    const std::vector<std::pair<float, TimeOfDay>> hours{
        {0, TimeOfDay::Night},      {4.99f, TimeOfDay::Night},  {5, TimeOfDay::Sunrise}, {7, TimeOfDay::Sunrise},
        {7.01f, TimeOfDay::Day},    {16.99f, TimeOfDay::Day},   {17, TimeOfDay::Sunset}, {19, TimeOfDay::Sunset},
        {19.01f, TimeOfDay::Night}, {23.99f, TimeOfDay::Night}, {24, TimeOfDay::Night}};
    for (const auto& [hour, phase] : hours) {
        manager.SetTime(hour);
        EXPECT_EQ(manager.CurrentTimeOfDay(), phase) << hour;
    }

    // The table must work both ways: a phase sets its hour, and that hour falls in the phase.
    for (const auto& [phase, hour] : DayNightSettings::TimeOfDay) {
        manager.SetTimeOfDay(phase);
        EXPECT_EQ(manager.CurrentTime(), hour);
        manager.SetTime(hour);
        EXPECT_EQ(manager.CurrentTimeOfDay(), phase) << hour;
    }

    // A sunrise window through midnight.
    manager.settings.sunriseStart = 23;
    // The start is now later than the end, so the window takes in 23.5 as well as 1.5.
    manager.settings.sunriseEnd = 2;
    for (const float hour : {23.5f, 1.5f}) {
        manager.SetTime(hour);
        EXPECT_TRUE(manager.IsSunrise()) << hour;
    }
    // The window is 3 hours long, and 1.5 lies 2.5 hours after 23, counted through midnight.
    EXPECT_NEAR(GetTimeProgress(1.5f, 23, 2), 2.5f / 3, 1e-5f);
    EXPECT_NEAR(GetTimeProgress(23.5f, 23, 2), 0.5f / 3, 1e-5f);
    // A window of no length gives 0 instead of a division by zero.
    EXPECT_EQ(GetTimeProgress(4, 4, 4), 0);
}

TEST_F(DayNightTest, StepsReportTheTimeBeforeTheNewPhaseAndWrapAtMidnight) {
    DayNightManager& manager = SpawnManager(R"({"dayLengthInMinutes": 1})");
    Listen(manager);
    // 0.4 clock hours a second make 0.008 a frame.
    manager.SetTime(23.995f);
    // 23.995 + 0.008 is 24.003, which wraps to 0.003.
    Step();
    EXPECT_NEAR(manager.CurrentTime(), 0.003f, 1e-4f);
    EXPECT_EQ(heard.size(), 1);
    EXPECT_NEAR(std::stof(heard.back()), 0.003f, 1e-4f);

    heard.clear();
    manager.SetTime(4.99f);
    // 4.99 goes to 4.998 and then 5.006. That makes two reports of the time, with the sunrise
    // after the second.
    Step(2);
    EXPECT_EQ(heard.size(), 3);
    EXPECT_EQ(heard.back(), "Sunrise");
    EXPECT_TRUE(manager.IsSunrise());

    heard.clear();
    // Jumps from sunrise over day into night without a step, so no phase is announced.
    manager.SetTimeOfDay(TimeOfDay::Day);
    manager.SetTime(19.5f);
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_TRUE(manager.IsNight());

    manager.PauseTime();
    // The end of the day can be held as 24. Only the next running step wraps it: 24.008 becomes
    // 0.008.
    manager.SetTime(24);
    EXPECT_EQ(manager.GetTimeString(), "24:00");
    manager.ResumeTime();
    Step();
    EXPECT_NEAR(manager.CurrentTime(), 0.008f, 1e-4f);

    // Hours outside 0 to 24 are held at the nearer end, not wrapped.
    const std::vector<std::pair<float, std::string>> clocks{{30, "24:00"}, {-2, "00:00"}, {6.5f, "06:30"}};
    for (const auto& [time, shown] : clocks) {
        manager.SetTime(time);
        EXPECT_EQ(manager.GetTimeString(), shown);
    }
}

TEST_F(DayNightTest, TheSunRisesColoursAndSetsWithTheClock) {
    DayNightManager& manager = SpawnManager();
    Light& sun = SunOf(manager);
    struct Moment {
        float hour;
        Color light;
        float intensity;
        Color ambient;
    };
    const Color dayAmbient{0.5f, 0.5f, 0.5f, 1};
    const Color nightAmbient{0.1f, 0.1f, 0.2f, 1};
    // Six and eighteen are halfway through their windows, so values lie midway between night and
    // day: intensity (0.1 + 1) / 2 = 0.55, ambient red (0.1 + 0.5) / 2 = 0.3 and blue (0.2 + 0.5)
    // / 2 = 0.35.
    const std::vector<Moment> moments{
        {6, {0.55f, 0.4f, 0.4f, 1}, 0.55f, {0.3f, 0.3f, 0.35f, 1}},
        {12, {1, 1, 1, 1}, 1, dayAmbient},
        {17, {1, 0.5f, 0.3f, 1}, 1, dayAmbient},
        {18, {0.55f, 0.3f, 0.3f, 1}, 0.55f, {0.3f, 0.3f, 0.35f, 1}},
        {19, {0.1f, 0.1f, 0.3f, 1}, 0.1f, nightAmbient},
        {21, {0.8f, 0.8f, 1, 1}, 0.3f, nightAmbient}, // the moon
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.hour);
        manager.SetTime(moment.hour);
        ExpectColor(sun.color, moment.light);
        EXPECT_NEAR(sun.intensity, moment.intensity, 0.001f);
        ExpectColor(Atmosphere().ambientLight, moment.ambient);
    }

    // On the horizon at six, 55 degrees up at noon, where the leaning path peaks, and the moon three hours after
    // it rose.
    const float peak = std::cos(glm::radians(35.0f));
    // The light shines downwards, so its forward y is negative while it is up. Three hours of the
    // path are 45 degrees, hence the root of a half for the moon.
    const std::vector<std::pair<float, float>> heights{{6, 0}, {12, -peak}, {18, 0}, {21, -peak * std::sqrt(0.5f)}};
    for (const auto& [hour, down] : heights) {
        manager.SetTime(hour);
        EXPECT_NEAR(sun.Owner().Forward().y, down, 0.001f) << hour;
    }

    // With the moon off, 21 o'clock falls back to the plain night intensity of 0.1 instead of 0.3.
    manager.EnableMoonAtNight(false);
    manager.SetMoonIntensity(-1);
    EXPECT_EQ(manager.settings.moonIntensity, 0);
    manager.SetTime(21);
    EXPECT_NEAR(sun.intensity, 0.1f, 0.001f);
}

TEST_F(DayNightTest, NightLightsTheWindowsAndChangesSkyCloudsColourAndLightmaps) {
    // Spawned ahead of the manager, which reports an error when it finds no volume.
    Spawn(R"({"components": {"Volume": {"profile": "Grade"}}})");
    SceneObject& block = Spawn(R"({"children": [
        {"name": "Baked", "components": {"MeshRenderer": {"mesh": "Cube", "lightmapIndex": 2}}},
        {"name": "Plain", "components": {"MeshRenderer": {"mesh": "Cube"}}}]})");
    DayNightManager& manager = SpawnManager();
    manager.AddLightmapParent(block);
    // Added twice on purpose: the two renderers must still be listed once each.
    manager.AddLightmapParent(block);
    ASSERT_EQ(manager.GetLightmapMeshRenderers().size(), 2);
    const auto windows = Assets().Load<Material>("LitWindows");
    const auto clouds = Assets().Load<Material>("Puffs");
    const auto grade = Assets().Load<VolumeProfile>("Grade")->Get<ColorAdjustments>();
    MeshRenderer& baked = *block.Find("Baked")->GetComponent<MeshRenderer>();

    struct Look {
        float hour;
        bool isLit;
        std::string sky;
        float cloudAlpha;
        float saturation;
        int lightmap;
    };
    // A lightmap of -1 is none. The baked renderer gives up its index 2 by day and gets it back at
    // night, so the manager has to remember it.
    const std::vector<Look> looks{{12, false, "SkyDay", 1, 0, -1},
                                  {21, true, "SkyNight", 0.1f, -20, 2},
                                  {18, false, "SkySunset", 0.5f, 10, -1},
                                  {6, false, "SkySunrise", 0.5f, 10, -1}};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.hour);
        manager.SetTime(look.hour);
        EXPECT_EQ(windows->IsKeywordEnabled(Material::kEmission), look.isLit);
        EXPECT_EQ(Atmosphere().skybox->Name(), look.sky);
        EXPECT_NEAR(clouds->GetFloat("_Alpha"), look.cloudAlpha, 1e-5f);
        EXPECT_EQ(grade->saturation.value, look.saturation);
        EXPECT_EQ(baked.lightmapIndex, look.lightmap);
    }

    // The clock still stands at six from the last look, so the new sunrise value shows at once.
    // 1.5 is held at 1.
    manager.SetCloudAlpha(TimeOfDay::Sunrise, 1.5f);
    EXPECT_EQ(manager.GetCloudAlpha(TimeOfDay::Sunrise), 1);
    EXPECT_EQ(clouds->GetFloat("_Alpha"), 1);
    manager.EnableEmissionAtNight(false);
    // Brings the lightmap back by hand although it is not night.
    manager.SetAllLightmapsEnabled(true);
    EXPECT_EQ(baked.lightmapIndex, 2);
    manager.SetTime(21);
    EXPECT_FALSE(windows->IsKeywordEnabled(Material::kEmission));
}

TEST_F(DayNightTest, RenderersThatComeUnderALightmapParentLaterAreLitAndThoseThatLeaveAreLeftAlone) {
    SceneObject& block =
        Spawn(R"({"children": [{"components": {"MeshRenderer": {"mesh": "Cube", "lightmapIndex": 1}}}]})");
    DayNightManager& manager = SpawnManager();
    manager.AddLightmapParent(block);
    manager.SetTime(21);
    // Joins after the parent was added and after night fell, so a list of renderers taken once
    // would miss it.
    SceneObject& newcomer = Spawn(R"({"components": {"MeshRenderer": {"mesh": "Cube", "lightmapIndex": 3}}})");
    MeshRenderer& lit = *newcomer.GetComponent<MeshRenderer>();
    newcomer.SetParent(block);
    manager.SetTime(12);
    EXPECT_EQ(lit.lightmapIndex, Renderer::kNoLightmap);
    manager.SetTime(21);
    EXPECT_EQ(lit.lightmapIndex, 3);

    // Leaves at night with its lightmap on; the day must not take it away any more.
    newcomer.SetParent(nullptr);
    manager.SetTime(12);
    EXPECT_EQ(lit.lightmapIndex, 3);
}

TEST_F(DayNightTest, WithoutSunOrVolumeTheClockRunsOnAndSaysWhy) {
    DayNightManager& manager = *Spawn(R"({"components": {"DayNightManager": {}}})").GetComponent<DayNightManager>();
    Listen(manager);
    // One second adds about 0.017 hours, enough to pass 5 and start the sunrise once.
    manager.SetTime(4.99f);
    Run(1);
    // The missing sun and volume are reported once each, not every frame.
    EXPECT_EQ(log.Count("No directional light found!"), 1);
    EXPECT_EQ(log.Count("no post-processing volume found"), 1);
    EXPECT_TRUE(manager.IsSunrise());
    EXPECT_EQ(std::ranges::count(heard, "Sunrise"), 1);
    // Without a sun the ambient light keeps its default.
    ExpectColor(Atmosphere().ambientLight, RenderSettings().ambientLight);

    // The fallback sun is the first directional light, not just the first light.
    Spawn(R"({"components": {"Light": {"type": "Point"}}})");
    const SceneObject& sun = Spawn(R"({"components": {"Light": {}}})");
    // Spawned after both lights, so it has a point light to pass over before it finds the sun.
    DayNightManager& second = *Spawn(R"({"components": {"DayNightManager": {}}})").GetComponent<DayNightManager>();
    EXPECT_EQ(second.settings.directionalLight, sun.GetComponent<Light>());
    second.SetTime(12);
    EXPECT_EQ(sun.GetComponent<Light>()->intensity, 1);
}

TEST_F(DayNightTest, BrokenCloudSettingsAreReportedAndTheDayStandsIn) {
    // Night and sunrise are left out of the table, so each gives an error.
    DayNightManager& manager = SpawnManager(R"({"directionalLight": "./Sun", "cloudMaterials": ["Puffs"],
                                                "cloudAlphas": {"Day": 0.8, "Sunset": 0.4}})");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("No alpha found for time of day: Night", "No alpha found for time of day: Sunrise"));
    manager.SetTime(22);
    // Night has no alpha of its own and takes the day's 0.8.
    EXPECT_NEAR(Assets().Load<Material>("Puffs")->GetFloat("_Alpha"), 0.8f, 1e-5f);

    // This shader has no alpha property, which is reported. The null material is passed over
    // without a message.
    manager.AddCloudMaterial(Assets().Load<Material>("LitWindows"));
    manager.AddCloudMaterial(nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Alpha property not found in material: LitWindows"));
    manager.SetTime(18);
    EXPECT_NEAR(Assets().Load<Material>("Puffs")->GetFloat("_Alpha"), 0.4f, 1e-5f);
    // Later changes of the hour must not add the property to the material.
    EXPECT_FALSE(Assets().Load<Material>("LitWindows")->HasFloat("_Alpha"));
}

TEST_F(DayNightTest, TheCityHasFourTimesOfDayOfTheirOwn) {
    ASSERT_TRUE(Scenes().Load("CityScene"));
    Step();
    DayNightManager& manager = *Scenes().FindComponent<DayNightManager>();
    const Light& sun = *manager.settings.directionalLight;
    const auto windows = Assets().Load<Material>("CityFacade");
    std::set<std::string> looks;
    for (const auto& phase : kEnumerators<TimeOfDay>) {
        manager.SetTimeOfDay(phase.value);
        const Color ambient = Atmosphere().ambientLight;
        // Colours and intensities are rounded to two places and joined with the sky's name, so
        // looks that differ by less count as one.
        looks.insert(fmt::format("{:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {}", sun.color.r, sun.color.g,
                                 sun.color.b, sun.intensity, ambient.r, ambient.g, ambient.b,
                                 Atmosphere().skybox->Name()));
        if (phase.value == TimeOfDay::Day || phase.value == TimeOfDay::Night) {
            EXPECT_EQ(windows->IsKeywordEnabled(Material::kEmission), phase.value == TimeOfDay::Night);
        }
    }
    // As many different looks as phases means that no two are alike.
    EXPECT_EQ(looks.size(), kEnumerators<TimeOfDay>.size());
}

} // namespace
} // namespace varnel
