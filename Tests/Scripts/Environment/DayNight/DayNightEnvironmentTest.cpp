/*
 * Sets a clock to chosen hours and checks how the environment changes lights, fog, wind and
 * effects with it, first on a small street and then in the shipped city scene. The environment
 * follows the clock on the next frame, so the tests step once after they set the time. The clock
 * is spawned before the street, since without one the environment logs an error and leaves the
 * scene alone.
 */
#include "Scripts/Environment/DayNight/DayNightEnvironment.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Lighting/RenderSettings.h"
#include "Scripts/Environment/DayNight/CloudAlphaController.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;

// The handles are empty until SpawnCity has filled them, so a test calls it before it uses them.
class DayNightEnvironmentTest : public WorldTest {
protected:
    /// A paused clock, a wind zone, a street light, a building light, and an effect with an animator, a sound and
    /// sparks that shows only at sunset.
    DayNightEnvironment& SpawnCity() {
        // Paused, so the hour stays where a test puts it however many frames run.
        manager = Spawn(R"({"name": "Clock", "components": {"DayNightManager": {"settings": {"isPaused": true}}},
            "children": [{"name": "Sun", "components": {"Light": {}}}]})")
                      .GetComponent<DayNightManager>();
        wind = Spawn(R"({"components": {"WindZone": {}}})").GetComponent<WindZone>();
        // The sound starts silent, so any volume heard later was set by the environment.
        SceneObject& city = Spawn(R"({"name": "Street", "children": [
            {"name": "Lamp", "components": {"Light": {"type": "Point"}}},
            {"name": "Window", "components": {"Light": {"type": "Point"}}},
            {"name": "Fountain", "components": {"Animator": {}, "AudioSource": {"volume": 0},
                                                "ParticleSystem": {"emitters": [{"rate": 3}]}}}],
            "components": {"DayNightEnvironment": {
                "streetLights": ["./Lamp"], "buildingLights": ["./Window"],
                "environmentEffects": [{"effectObject": "./Fountain", "enableDuringDay": false,
                    "enableDuringSunset": true, "useAnimation": true, "animationParameter": "Spray",
                    "useAudio": true, "fadeAudio": false, "useParticles": true}]}}})");
        lamp = city.Find("Lamp")->GetComponent<Light>();
        window = city.Find("Window")->GetComponent<Light>();
        fountain = city.Find("Fountain");
        return *city.GetComponent<DayNightEnvironment>();
    }

    Handle<DayNightManager> manager;
    Handle<WindZone> wind;
    Handle<Light> lamp;
    Handle<Light> window;
    Handle<SceneObject> fountain;
};

TEST_F(DayNightEnvironmentTest, EachPhaseSwitchesLightsFogWindAndEffects) {
    SpawnCity();
    struct Case {
        float hour;
        bool isLampOn;
        bool isWindowOn;
        float fog;
        float wind;
        bool isFountainOn;
        float value;
    };
    // Noon, sunset, night and sunrise. Fog and wind at 18 and 6 lie halfway between day and night:
    // (0.01 + 0.03) / 2 = 0.02 and (0.5 + 0.2) / 2 = 0.35.
    for (const Case& phase :
         {Case{12, false, false, 0.01f, 0.5f, false, 1}, Case{18, true, false, 0.02f, 0.35f, true, 0.5f},
          Case{22, true, true, 0.03f, 0.2f, false, 0}, Case{6, false, false, 0.02f, 0.35f, false, 0.5f}}) {
        SCOPED_TRACE(phase.hour);
        // Setting the time raises no event: the environment follows on the next frame.
        manager->SetTime(phase.hour);
        Step();
        EXPECT_EQ(lamp->IsEnabled(), phase.isLampOn);
        EXPECT_EQ(window->IsEnabled(), phase.isWindowOn);
        EXPECT_FLOAT_EQ(Atmosphere().fogDensity, phase.fog);
        EXPECT_FLOAT_EQ(wind->windMain, phase.wind);
        EXPECT_EQ(fountain->IsActiveSelf(), phase.isFountainOn);
        // An effect that is off for the phase still gets its sound and its rate.
        EXPECT_FLOAT_EQ(fountain->GetComponent<AudioSource>()->volume, phase.value);
        // The rate is ten times the phase's value: 5 at sunset, in place of the 3 the emitter was
        // spawned with.
        EXPECT_FLOAT_EQ(fountain->GetComponent<ParticleSystem>()->emitters[0].rate, phase.value * 10);
        // The parameter is checked only while the object is active.
        if (phase.isFountainOn) {
            EXPECT_FLOAT_EQ(fountain->GetComponent<Animator>()->GetFloat("Spray"), phase.value);
        }
    }
    // The street sets no colour for its lamp, so this one came from the environment. It stays
    // although the lamp is off by now.
    EXPECT_EQ(lamp->color, (Color{1, 235.0f / 255, 4.0f / 255, 1}));
}

TEST_F(DayNightEnvironmentTest, SoundsFadeOverTwoSecondsAndIntensitiesApplyAtOnce) {
    DayNightEnvironment& environment = SpawnCity();
    // Switched on before the first frame, so no step has set the volume at once.
    environment.environmentEffects[0].fadeAudio = true;
    Step();
    manager->SetTime(12);
    Step();
    const auto volume = [&] { return fountain->GetComponent<AudioSource>()->volume; };
    // Noon aims at full volume. A frame of 0.02 seconds in a fade of 2 adds about 0.01, so the
    // sound has started but is still faint.
    EXPECT_GT(volume(), 0);
    EXPECT_LT(volume(), 0.1f);
    Run(1);
    EXPECT_NEAR(volume(), 0.5f, 0.05f);
    // Together with the second before, this passes the 2 seconds, so the volume must be exactly 1
    // and not beyond.
    Run(1.1f);
    EXPECT_FLOAT_EQ(volume(), 1);

    manager->SetTime(22);
    Step();
    // No step follows these calls: the new intensity has to reach the lights within the call.
    environment.SetStreetLightIntensity(3);
    environment.SetBuildingLightIntensity(2);
    EXPECT_FLOAT_EQ(lamp->intensity, 3);
    EXPECT_FLOAT_EQ(window->intensity, 2);
}

TEST_F(DayNightEnvironmentTest, WithoutAClockItSaysSoAndTouchesNothing) {
    // The lamp is given an intensity of its own, so that a change would show.
    SceneObject& street = Spawn(R"({"children": [{"name": "Lamp", "components": {"Light": {"intensity": 4}}}],
        "components": {"DayNightEnvironment": {"streetLights": ["./Lamp"]}}})");
    const float fog = Atmosphere().fogDensity;
    // Many frames run, yet the error may come only once.
    Run(1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("DayNightEnvironment: No DayNightManager found in the scene!"));
    EXPECT_FLOAT_EQ(street.Find("Lamp")->GetComponent<Light>()->intensity, 4);
    EXPECT_FLOAT_EQ(Atmosphere().fogDensity, fog);
}

TEST_F(DayNightEnvironmentTest, ItsSubscriptionsEndWithIt) {
    SceneObject& street = SpawnCity().Owner();
    Step();
    // Shows that there was a subscription to lose; otherwise the last check would prove nothing.
    EXPECT_TRUE(manager->onNightStart.HasSubscribers());
    street.Destroy();
    // Gives the destruction a frame to take effect before the event is looked at.
    Step();
    EXPECT_FALSE(manager->onNightStart.HasSubscribers());
}

} // namespace
} // namespace varnel

namespace varnel {
namespace {

// Needs no members: its test loads the whole city scene and finds what it needs there.
class CityEnvironmentTest : public WorldTest {};

TEST_F(CityEnvironmentTest, TheLampsLightAtNightTheHazeThickensAndTheCloudsThin) {
    ASSERT_TRUE(Scenes().Load("CityScene"));
    Step();
    DayNightManager& clock = *Scenes().FindComponent<DayNightManager>();
    const DayNightEnvironment& environment = *Scenes().FindComponent<DayNightEnvironment>();
    const CloudAlphaController& clouds = *Scenes().FindComponent<CloudAlphaController>();
    // Counts afresh on each call, so it can be used before and after the phase changes.
    const auto lit = [&] {
        return std::ranges::count_if(environment.streetLights,
                                     [](const Handle<Light>& lamp) { return lamp->IsEnabled(); });
    };
    EXPECT_GT(environment.streetLights.size(), 200u);
    clock.SetTimeOfDay(TimeOfDay::Day);
    Step();
    EXPECT_EQ(lit(), 0);
    // Kept now, because the night overwrites the shared atmosphere.
    const float dayHaze = Atmosphere().fogDensity;
    clock.SetTimeOfDay(TimeOfDay::Night);
    Step();
    // The count is signed and the size is not, hence the cast.
    EXPECT_EQ(lit(), static_cast<std::ptrdiff_t>(environment.streetLights.size()));
    EXPECT_GT(Atmosphere().fogDensity, dayHaze);
    EXPECT_FLOAT_EQ(clouds.TargetAlpha(), 0.3f);
}

} // namespace
} // namespace varnel
