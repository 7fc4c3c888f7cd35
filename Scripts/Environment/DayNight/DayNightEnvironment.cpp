/*
 * Carries the clock's phase over to street and building lights, fog, wind and the designers'
 * effects. Start finds the clock, fills in the effects' missing references and applies the phase
 * held then; after that Update compares phases and reapplies everything only on a change. The
 * events it subscribes to just write log lines. Audio fades run on as routines after the call that
 * started them.
 */
#include "Scripts/Environment/DayNight/DayNightEnvironment.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Loop/Waits.h"
#include "Engine/Render/Lighting/RenderSettings.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Environment/DayNight/DayNightManager.h"

namespace varnel {
namespace {

/// Both this and a fade started earlier keep writing until each ends.
Routine FadeVolume(Handle<AudioSource> source, float target, float duration) {
    // Read once, so the fade is a straight line from the volume found here: from 1 to 0 over 2
    // seconds, half a second in gives 1 + (0 - 1) * 0.25 = 0.75. The source must exist at this
    // point; ApplyEffect tests it before starting the routine.
    const float start = source->volume;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::Delta();
        // The source can be destroyed while the routine waits for a frame, so it is tested again
        // before each write.
        if (!source)
            co_return;
        source->volume = start + (target - start) * std::min(elapsed / duration, 1.0f);
        co_await NextFrame();
    }
    // Lands exactly on the target, and is the only write when the duration is zero or less and the
    // loop never runs.
    if (source)
        source->volume = target;
}

void SwitchLight(const Handle<Light>& light, bool isOn, float intensity, Color color) {
    if (!light)
        return;
    light->SetEnabled(isOn);
    // A light switched off keeps its old intensity and colour; the current settings reach it when
    // it is next switched on.
    if (isOn) {
        light->intensity = intensity;
        light->color = color;
    }
}

} // namespace

VARNEL_REGISTER(DayNightEnvironment)

bool EnvironmentEffect::IsEnabledDuring(TimeOfDay phase) const {
    switch (phase) {
    case TimeOfDay::Day: return enableDuringDay;
    case TimeOfDay::Night: return enableDuringNight;
    case TimeOfDay::Sunrise: return enableDuringSunrise;
    case TimeOfDay::Sunset: return enableDuringSunset;
    }
    return false;
}

// With the default wind strengths of 0.5 and 0.2, sunrise and sunset both give 0.35. A value
// outside the enumeration counts as day.
float PhaseValue(TimeOfDay phase, float day, float night) {
    switch (phase) {
    case TimeOfDay::Day: return day;
    case TimeOfDay::Night: return night;
    case TimeOfDay::Sunrise:
    case TimeOfDay::Sunset: return (day + night) / 2;
    }
    return day;
}

void DayNightEnvironment::Start() {
    dayNightManager = Scenes().FindComponent<DayNightManager>();
    if (!dayNightManager)
        return Log::Error("DayNightEnvironment: No DayNightManager found in the scene!");
    windZone = Scenes().FindComponent<WindZone>();
    dayNightManager->onDayStart.Subscribe(this, [] { Log::Info("Environment: Day started - updating effects"); });
    dayNightManager->onNightStart.Subscribe(this, [] { Log::Info("Environment: Night started - updating effects"); });
    dayNightManager->onSunriseStart.Subscribe(this,
                                              [] { Log::Info("Environment: Sunrise started - updating effects"); });
    dayNightManager->onSunsetStart.Subscribe(this, [] { Log::Info("Environment: Sunset started - updating effects"); });
    // Must come before the first application, since ApplyEffect skips audio and particles whose
    // reference is still empty.
    CompleteEffects();
    lastTimeOfDay = dayNightManager->CurrentTimeOfDay();
    UpdateEnvironmentEffects(lastTimeOfDay);
}

void DayNightEnvironment::Update() {
    if (!dayNightManager || dayNightManager->CurrentTimeOfDay() == lastTimeOfDay)
        return;
    lastTimeOfDay = dayNightManager->CurrentTimeOfDay();
    UpdateEnvironmentEffects(lastTimeOfDay);
}

void DayNightEnvironment::AddEnvironmentEffect(const EnvironmentEffect& effect) {
    environmentEffects.push_back(effect);
    CompleteEffects();
}

void DayNightEnvironment::RemoveEnvironmentEffect(const EnvironmentEffect& effect) {
    // Equality covers every field, including the references CompleteEffects has filled in; without
    // a match the list stays as it is.
    if (const auto found = std::ranges::find(environmentEffects, effect); found != environmentEffects.end())
        environmentEffects.erase(found);
}

void DayNightEnvironment::SetStreetLightIntensity(float intensity) {
    streetLightIntensity = intensity;
    // Before Start has found the clock the value is only stored, and Start applies it with the
    // rest.
    if (dayNightManager)
        ApplyStreetLights(dayNightManager->CurrentTimeOfDay());
}

void DayNightEnvironment::SetBuildingLightIntensity(float intensity) {
    buildingLightIntensity = intensity;
    if (dayNightManager)
        ApplyBuildingLights(dayNightManager->CurrentTimeOfDay());
}

void DayNightEnvironment::CompleteEffects() {
    for (EnvironmentEffect& effect : environmentEffects) {
        if (!effect.effectObject)
            continue;
        // References already set are kept, so running over the whole list again changes only what
        // is still empty.
        if (effect.useAudio && !effect.audioSource)
            effect.audioSource = effect.effectObject->GetComponent<AudioSource>();
        if (effect.useParticles && !effect.particleSystem)
            effect.particleSystem = effect.effectObject->GetComponent<ParticleSystem>();
    }
}

// Leaves lastTimeOfDay alone: a phase passed in from outside stays in force until the clock's own
// phase next changes.
void DayNightEnvironment::UpdateEnvironmentEffects(TimeOfDay phase) {
    for (EnvironmentEffect& effect : environmentEffects)
        ApplyEffect(effect, phase);
    ApplyStreetLights(phase);
    ApplyBuildingLights(phase);
    if (enableDynamicFog)
        Atmosphere().fogDensity = FogDensity(phase);
    if (enableDynamicWind && windZone)
        windZone->windMain = PhaseValue(phase, dayWindIntensity, nightWindIntensity);
}

void DayNightEnvironment::ApplyEffect(EnvironmentEffect& effect, TimeOfDay phase) {
    if (!effect.effectObject)
        return;
    SceneObject& object = *effect.effectObject;
    // Comes first because the animator step asks whether the object is active. Audio and particles
    // are set even when the object has just been switched off.
    object.SetActive(effect.IsEnabledDuring(phase));
    if (effect.useAnimation && object.IsActiveSelf())
        if (const Handle<Animator> animator = object.GetComponent<Animator>())
            animator->SetFloat(effect.animationParameter, PhaseValue(phase, effect.dayValue, effect.nightValue));
    if (effect.useAudio && effect.audioSource) {
        const float volume = PhaseValue(phase, effect.dayVolume, effect.nightVolume);
        if (effect.fadeAudio)
            StartRoutine(FadeVolume(effect.audioSource, volume, kAudioFadeSeconds));
        else
            effect.audioSource->volume = volume;
    }
    // Each emitter gets the full rate, not a share of it: at the default day rate of 10, two
    // emitters make 20 particles a second together.
    if (effect.useParticles && effect.particleSystem)
        for (ParticleEmitter& emitter : effect.particleSystem->emitters)
            emitter.rate = PhaseValue(phase, effect.dayEmissionRate, effect.nightEmissionRate);
}

void DayNightEnvironment::ApplyStreetLights(TimeOfDay phase) {
    const bool isOn = phase == TimeOfDay::Night || phase == TimeOfDay::Sunset;
    for (const Handle<Light>& light : streetLights)
        SwitchLight(light, isOn, streetLightIntensity, streetLightColor);
}

void DayNightEnvironment::ApplyBuildingLights(TimeOfDay phase) {
    const bool isOn = phase == TimeOfDay::Night;
    for (const Handle<Light>& light : buildingLights)
        SwitchLight(light, isOn, buildingLightIntensity, buildingLightColor);
}

float DayNightEnvironment::FogDensity(TimeOfDay phase) const {
    switch (phase) {
    case TimeOfDay::Day: return dayFogDensity;
    case TimeOfDay::Night: return nightFogDensity;
    case TimeOfDay::Sunrise: return sunriseFogDensity;
    case TimeOfDay::Sunset: return sunsetFogDensity;
    }
    return dayFogDensity;
}

} // namespace varnel
