#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Lighting/Light.h"
#include "Scripts/Environment/DayNight/TimeOfDay.h"

namespace varnel {

class DayNightManager;

/// Something a designer switches with the phase: an object that is active in the phases ticked, and optionally an
/// animator float, an audio volume and a particle rate that take the day value by day, the night value at night and
/// their midpoint at sunrise and sunset.
struct EnvironmentEffect {
    std::string effectName;
    /// An effect without one is ignored.
    Handle<SceneObject> effectObject;
    bool enableDuringDay = true;
    bool enableDuringNight = false;
    bool enableDuringSunrise = false;
    bool enableDuringSunset = false;

    bool useAnimation = false;
    std::string animationParameter;
    float dayValue = 1;
    float nightValue = 0;

    bool useAudio = false;
    /// Taken from the effect object when empty.
    Handle<AudioSource> audioSource;
    float dayVolume = 1;
    float nightVolume = 0;
    /// Over two seconds, instead of at once.
    bool fadeAudio = true;

    bool useParticles = false;
    /// Taken from the effect object when empty.
    Handle<ParticleSystem> particleSystem;
    /// Particles a second.
    float dayEmissionRate = 10;
    float nightEmissionRate = 0;

    [[nodiscard]] bool IsEnabledDuring(TimeOfDay phase) const;

    bool operator==(const EnvironmentEffect&) const = default;

    VARNEL_RECORD(EnvironmentEffect, effectName, effectObject, enableDuringDay, enableDuringNight, enableDuringSunrise,
                  enableDuringSunset, useAnimation, animationParameter, dayValue, nightValue, useAudio, audioSource,
                  dayVolume, nightVolume, fadeAudio, useParticles, particleSystem, dayEmissionRate, nightEmissionRate)
};

/// The value of a (day, night) pair in a phase: the midpoint at sunrise and sunset.
[[nodiscard]] float PhaseValue(TimeOfDay phase, float day, float night);

/// The city's secondary light and air, following the clock's phase: street lights at sunset and night, building
/// lights at night, the fog density, the wind strength and the designers' effects. It compares the clock's phase
/// every frame, so a time set without an event is followed on the next frame.
///
/// Without a DayNightManager in the scene it reports an error once and does nothing. Missing lights, effects without
/// an object and a scene without a wind zone are skipped.
class DayNightEnvironment : public Component {
public:
    static constexpr float kAudioFadeSeconds = 2;

    std::vector<EnvironmentEffect> environmentEffects;
    /// Lit at sunset and night.
    std::vector<Handle<Light>> streetLights;
    float streetLightIntensity = 1;
    Color streetLightColor{1, 235.0f / 255, 4.0f / 255, 1};
    /// Lit at night only.
    std::vector<Handle<Light>> buildingLights;
    float buildingLightIntensity = 0.5f;
    Color buildingLightColor{1, 1, 1, 1};
    /// Per metre, as the scene's atmosphere reads it.
    bool enableDynamicFog = true;
    float dayFogDensity = 0.01f;
    float nightFogDensity = 0.03f;
    float sunriseFogDensity = 0.02f;
    float sunsetFogDensity = 0.02f;
    bool enableDynamicWind = true;
    float dayWindIntensity = 0.5f;
    float nightWindIntensity = 0.2f;

    /// Takes effect at the next change of phase.
    void AddEnvironmentEffect(const EnvironmentEffect& effect);
    /// The first equal one; its object stays as it is.
    void RemoveEnvironmentEffect(const EnvironmentEffect& effect);
    /// Applied at once to the lights of the current phase.
    void SetStreetLightIntensity(float intensity);
    void SetBuildingLightIntensity(float intensity);

    /// Applies everything of that phase now.
    void UpdateEnvironmentEffects(TimeOfDay phase);

private:
    void Start() override;
    void Update() override;

    void CompleteEffects();
    void ApplyEffect(EnvironmentEffect& effect, TimeOfDay phase);
    void ApplyStreetLights(TimeOfDay phase);
    void ApplyBuildingLights(TimeOfDay phase);
    [[nodiscard]] float FogDensity(TimeOfDay phase) const;

    Handle<DayNightManager> dayNightManager;
    TimeOfDay lastTimeOfDay = TimeOfDay::Day;
    /// The scene's first, found at start.
    Handle<WindZone> windZone;

    VARNEL_CLASS(DayNightEnvironment, Component, environmentEffects, streetLights, streetLightIntensity,
                 streetLightColor, buildingLights, buildingLightIntensity, buildingLightColor, enableDynamicFog,
                 dayFogDensity, nightFogDensity, sunriseFogDensity, sunsetFogDensity, enableDynamicWind,
                 dayWindIntensity, nightWindIntensity, SetStreetLightIntensity, SetBuildingLightIntensity)
};

} // namespace varnel
