/*
 * Runs the city's clock and derives the whole picture from two pieces of state: the hour in the
 * settings and the phase held beside it. Awake prepares the settings and the clock's speed, then
 * each unpaused Update advances the hour, raises onTimeChanged, applies the look and only then
 * takes over a new phase and raises its event. The setters store a value, and some also apply
 * their part of the look at once. Lightmap switching works on a cached list of renderers and on
 * the index each had when first seen, so that switching off can be undone.
 */
#include "Scripts/Environment/DayNight/DayNightManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Render/Lighting/RenderSettings.h"
#include "Engine/Scene/HierarchyChanges.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {
namespace {

constexpr float kHoursPerDay = 24;
constexpr float kSecondsPerMinute = 60;
constexpr float kShortestDayInMinutes = 1;
constexpr std::string_view kAlphaProperty = "_Alpha";

// The sun rises at six along a fixed bearing, stands highest at noon and sets at six on the other side; the moon
// runs twelve hours behind it on the same path. The path leans away from the zenith, so that at noon the sun still
// lights one side of every street and the toon shading keeps its bands.
constexpr float kDegreesPerHour = 360 / kHoursPerDay;
// Makes hour 6 level: 6 * 15 - 90 = 0 degrees of pitch. Noon gives 90, straight down before the
// lean, and hour 18 gives 180.
constexpr float kHorizonPitch = 90;
constexpr float kSkyBearing = 170;
constexpr float kPathLean = -35;
constexpr float kMoonLagInHours = 12;

// Colour adjustment of the whole picture by phase: a touch more colour in the golden hours, less at night.
constexpr float kGoldenHourSaturation = 10;
constexpr float kNightSaturation = -20;
constexpr float kDaySaturation = 0;

// Hours past 24 need no wrapping, because the angle simply goes round again: the moon at 22 asks
// for hour 34, and 34 * 15 - 90 = 420 degrees is the same pitch as 60. The lean turns about the
// level sunrise bearing, so the light's direction at six and eighteen is unchanged, while at noon
// it is tilted by the full 35 degrees.
Quat SkyRotation(float hours) {
    const Quat alongPath = Euler(hours * kDegreesPerHour - kHorizonPitch, kSkyBearing, 0);
    const Vec3 sunriseBearing = Euler(0, kSkyBearing, 0) * kForward;
    return AngleAxis(kPathLean, sunriseBearing) * alongPath;
}

float SaturationOf(TimeOfDay phase) {
    switch (phase) {
    case TimeOfDay::Sunrise:
    case TimeOfDay::Sunset: return kGoldenHourSaturation;
    case TimeOfDay::Night: return kNightSaturation;
    case TimeOfDay::Day: return kDaySaturation;
    }
    return kDaySaturation;
}

// The property counts whether the material itself or only its shader has it.
bool HasAlpha(const Material& material) {
    return material.HasFloat(kAlphaProperty) || (material.shader && material.shader->HasFloat(kAlphaProperty));
}

void ReportIfWithoutAlpha(Handle<Material> material) {
    if (material && !HasAlpha(*material))
        Log::Error("Alpha property not found in material: {}", material->Name());
}

} // namespace

VARNEL_REGISTER(DayNightManager)

void DayNightManager::Awake() {
    // The phase lookups read the map, so it is filled from the separate fields before anything is
    // applied. An empty field is stored as an empty handle, for which ApplySkybox leaves the sky
    // alone.
    for (const auto& phase : kEnumerators<TimeOfDay>)
        settings.skyboxMaterials[phase.value] = settings.*DayNightSettings::SkyboxField(phase.value);
    // Has to precede SetDayLength, which overwrites the setting with the clamped value that the
    // message contrasts it with.
    if (settings.dayLengthInMinutes < kShortestDayInMinutes)
        Log::Warning("DayNightManager: a day of {} minutes is too short; it lasts {} instead",
                     settings.dayLengthInMinutes, kShortestDayInMinutes);
    SetDayLength(settings.dayLengthInMinutes);
    FindSun();
    FindVolume();
    ReportMissingPhases();
}

void DayNightManager::Start() {
    // A volume may live in a scene that loaded after this one woke.
    FindVolume();
    if (!globalVolume)
        Log::Warning("DayNightManager: no post-processing volume found; the picture keeps its saturation.");
    // Neither Awake nor Start derives the phase from the starting hour, so this uses Day unless
    // the time has been set already. The clock's first step takes the phase of the hour and raises
    // its event if it differs.
    UpdateLighting();
}

void DayNightManager::FindSun() {
    // An assigned light wins; otherwise the first directional light found is stored in the
    // settings.
    if (settings.directionalLight)
        return;
    for (const Handle<Light>& light : Scenes().FindComponents<Light>())
        if (light->type == LightType::Directional) {
            settings.directionalLight = light;
            return;
        }
    Log::Warning("No directional light found! Please assign one in the DayNightManager.");
}

// Fills in only what is still missing, so it can be called repeatedly and keeps an assigned
// volume.
void DayNightManager::FindVolume() {
    if (!globalVolume)
        globalVolume = Scenes().FindComponent<Volume>();
    if (globalVolume && globalVolume->profile && !colorAdjustments)
        colorAdjustments = globalVolume->profile->Get<ColorAdjustments>();
}

void DayNightManager::ReportMissingPhases() const {
    for (const auto& phase : kEnumerators<TimeOfDay>)
        if (!settings.cloudAlphas.Contains(phase.value))
            Log::Error("No alpha found for time of day: {}", phase.name);
    for (const Handle<Material>& material : settings.cloudMaterials)
        ReportIfWithoutAlpha(material);
}

// The clock.

void DayNightManager::Update() {
    if (!settings.isPaused)
        StepClock();
}

void DayNightManager::StepClock() {
    float& hours = settings.currentTimeOfDay;
    hours += Time::Delta() * timeMultiplier;
    // Keeps the remainder instead of restarting at zero: 23.99 plus 0.02 becomes 0.01. One
    // subtraction is enough as long as a single step is shorter than a day.
    if (hours >= kHoursPerDay)
        hours -= kHoursPerDay;
    onTimeChanged.Raise(hours);
    // The look still shows the phase of the previous step; it catches up on the next one.
    UpdateLighting();
    // The hour is a reference into the settings, so if a listener of onTimeChanged has set the
    // time, the phase is taken from that new hour.
    const TimeOfDay phase = settings.DetermineTimeOfDay(hours);
    if (phase == currentTimeOfDayEnum)
        return;
    // Stored before the event, so that listeners asking for the current phase already get the new
    // one.
    currentTimeOfDayEnum = phase;
    RaisePhaseEvent(phase);
}

void DayNightManager::RaisePhaseEvent(TimeOfDay phase) const {
    switch (phase) {
    case TimeOfDay::Day: return onDayStart.Raise();
    case TimeOfDay::Night: return onNightStart.Raise();
    case TimeOfDay::Sunrise: return onSunriseStart.Raise();
    case TimeOfDay::Sunset: return onSunsetStart.Raise();
    }
}

void DayNightManager::SetTime(float time) {
    // An input of 30 becomes 24, which is kept as it is until the clock's next step wraps it to
    // just past 0.
    settings.currentTimeOfDay = Clamp(time, 0, kHoursPerDay);
    // Taking the phase here is what keeps the next step silent: it finds no difference and raises
    // no phase event.
    currentTimeOfDayEnum = settings.DetermineTimeOfDay(settings.currentTimeOfDay);
    UpdateLighting();
}

void DayNightManager::SetTimeOfDay(TimeOfDay timeOfDay) {
    // A phase without an hour leaves both the hour and the phase untouched.
    const float* hour = DayNightSettings::TimeOfDay.Find(timeOfDay);
    if (!hour)
        return Log::Error("DayNightManager: no hour stands for {}", timeOfDay);
    settings.currentTimeOfDay = *hour;
    currentTimeOfDayEnum = timeOfDay;
    UpdateLighting();
}

void DayNightManager::SetDayLength(float minutes) {
    settings.dayLengthInMinutes = std::max(minutes, kShortestDayInMinutes);
    // Clock hours for each second of game time: a day of 10 minutes gives 24 / (10 * 60) = 0.04,
    // and the shortest day gives 0.4.
    timeMultiplier = kHoursPerDay / (settings.dayLengthInMinutes * kSecondsPerMinute);
}

// Works while paused too, and comes on top of the regular step when the clock runs. The held phase
// is left behind on purpose of the next step, which then notices any change and raises the event.
void DayNightManager::FastForward(float speedMultiplier) {
    float& hours = settings.currentTimeOfDay;
    hours += Time::Delta() * timeMultiplier * speedMultiplier;
    if (hours >= kHoursPerDay)
        hours -= kHoursPerDay;
}

std::string DayNightManager::GetTimeString() const {
    const float hours = std::floor(settings.currentTimeOfDay);
    // The fraction of the hour becomes minutes, rounded down: 6.5 leaves 0.5 * 60 = 30, shown as
    // "06:30".
    const float minutes = std::floor((settings.currentTimeOfDay - hours) * kSecondsPerMinute);
    return fmt::format("{:02}:{:02}", static_cast<int>(hours), static_cast<int>(minutes));
}

// The look.

void DayNightManager::UpdateLighting() {
    // Guards the whole look, since ApplyLight dereferences the sun without a test of its own.
    if (!settings.directionalLight)
        return;
    ApplyLight();
    ApplySaturation();
    ApplyEmission();
    ApplyCloudAlpha();
    ApplySkybox();
    ApplyLightmaps();
}

void DayNightManager::ApplyLight() const {
    Light& light = *settings.directionalLight;
    const float hours = settings.currentTimeOfDay;
    const Daylight daylight = settings.DaylightAt(hours);
    // With the moon disabled, the light stays on the sun's path at night and takes the daylight's
    // colour and intensity.
    if (IsNight() && settings.enableMoonAtNight) {
        // Twelve hours are 180 degrees, so at midnight the moon stands where the sun stands at
        // noon.
        light.Owner().SetRotation(SkyRotation(hours + kMoonLagInHours));
        light.color = settings.moonColor;
        light.intensity = settings.moonIntensity;
    } else {
        light.Owner().SetRotation(SkyRotation(hours));
        light.color = daylight.color;
        light.intensity = daylight.intensity;
    }
    // Comes from the daylight in both cases; the moon settings have no influence on it.
    Atmosphere().ambientLight = daylight.ambient;
}

void DayNightManager::ApplySaturation() const {
    if (colorAdjustments)
        colorAdjustments->saturation.Override(SaturationOf(currentTimeOfDayEnum));
}

void DayNightManager::ApplyEmission() const {
    const bool isOn = settings.IsEmissionOn(currentTimeOfDayEnum);
    for (const Handle<Material>& material : settings.nightEmissionMaterials)
        if (material)
            material->SetKeyword(Material::kEmission, isOn);
}

void DayNightManager::ApplyCloudAlpha() {
    if (!settings.enableCloudAlphaControl || settings.cloudMaterials.empty())
        return;
    const float alpha = GetCloudAlpha(currentTimeOfDayEnum);
    // The remembered alpha starts empty and so differs from any number: the first application is
    // logged, later ones only when the alpha changes. The materials are written every time.
    if (_appliedCloudAlpha != alpha)
        Log::Info("Setting cloud alpha to: {}", alpha);
    _appliedCloudAlpha = alpha;
    for (const Handle<Material>& material : settings.cloudMaterials)
        if (material && HasAlpha(*material))
            material->SetFloat(kAlphaProperty, alpha);
}

void DayNightManager::ApplySkybox() const {
    if (!settings.enableSkyboxControl)
        return;
    const Handle<Material> sky = GetSkyboxMaterial(currentTimeOfDayEnum);
    // The renderer eases its environment light over to a new sky by itself.
    if (sky && sky != Atmosphere().skybox)
        Atmosphere().skybox = sky;
}

void DayNightManager::ApplyLightmaps() {
    if (settings.enableLightmapControl && settings.lightmapParents && settings.lightmapParents->Count() > 0)
        SetLightmapsEnabled(settings.*DayNightSettings::LightmapSwitch(currentTimeOfDayEnum));
}

void DayNightManager::SetLightmapsEnabled(bool on, std::optional<int> index) {
    // Without an explicit index each renderer gets its own recorded one back: one recorded with 3
    // drops to kNoLightmap when switched off and returns to 3 when switched on.
    for (const auto& [renderer, recorded] : CurrentLightmapRenderers())
        if (renderer)
            renderer->lightmapIndex = on ? index.value_or(recorded) : Renderer::kNoLightmap;
}

// Gathering walks everything under the parents, which is most of the city; it runs again only when an object or
// component has come, gone, moved or been switched, or the list of parents has changed.
const std::vector<DayNightManager::LightmapRenderer>& DayNightManager::CurrentLightmapRenderers() {
    // The parents are compared by content as well, because editing the list need not change the
    // hierarchy. The stamp starts empty, so the first call always gathers.
    const bool isCurrent = _lightmapRenderersAt == HierarchyChanges() && settings.lightmapParents &&
                           _lightmapRenderersParents == settings.lightmapParents->Items();
    if (isCurrent)
        return _lightmapRenderers;
    _lightmapRenderers.clear();
    _lightmapRenderersParents.clear();
    for (const Handle<MeshRenderer>& renderer : GetLightmapMeshRenderers()) {
        // An existing entry is not overwritten. A renderer gathered again while its lightmap is
        // off therefore keeps the index of its first sighting; recording the present one would
        // lose the lightmap for good.
        const int recorded = m_lightMapIndexes.try_emplace(renderer.Id(), renderer->lightmapIndex).first->second;
        _lightmapRenderers.push_back({renderer, recorded});
    }
    if (settings.lightmapParents)
        _lightmapRenderersParents = settings.lightmapParents->Items();
    _lightmapRenderersAt = HierarchyChanges();
    return _lightmapRenderers;
}

std::vector<Handle<MeshRenderer>> DayNightManager::GetLightmapMeshRenderers() const {
    std::vector<Handle<MeshRenderer>> renderers;
    if (!settings.lightmapParents)
        return renderers;
    for (const Handle<SceneObject>& parent : settings.lightmapParents->Items())
        if (parent)
            std::ranges::copy(parent->GetComponentsInChildren<MeshRenderer>(), std::back_inserter(renderers));
    return renderers;
}

void DayNightManager::AddEmissionMaterial(Handle<Material> material) {
    // Duplicates are not filtered here, and RemoveEmissionMaterial takes out one entry per call.
    if (material)
        settings.nightEmissionMaterials.push_back(material);
}

void DayNightManager::RemoveEmissionMaterial(Handle<Material> material) {
    if (const auto found = std::ranges::find(settings.nightEmissionMaterials, material);
        material && found != settings.nightEmissionMaterials.end())
        settings.nightEmissionMaterials.erase(found);
}

void DayNightManager::EnableEmissionAtNight(bool enable) {
    settings.enableEmissionAtNight = enable;
    ApplyEmission();
}

void DayNightManager::SetMoonIntensity(float intensity) {
    settings.moonIntensity = std::max(intensity, 0.0f);
}

void DayNightManager::AddCloudMaterial(Handle<Material> material) {
    if (!material)
        return;
    // Only a report: the material is added all the same, and ApplyCloudAlpha passes over it.
    ReportIfWithoutAlpha(material);
    settings.cloudMaterials.push_back(material);
}

void DayNightManager::RemoveCloudMaterial(Handle<Material> material) {
    if (const auto found = std::ranges::find(settings.cloudMaterials, material);
        material && found != settings.cloudMaterials.end())
        settings.cloudMaterials.erase(found);
}

void DayNightManager::EnableCloudAlphaControl(bool enable) {
    settings.enableCloudAlphaControl = enable;
    // Switching the control off leaves the clouds at the alpha last written.
    if (enable)
        ApplyCloudAlpha();
}

void DayNightManager::SetCloudAlpha(TimeOfDay phase, float alpha) {
    settings.cloudAlphas[phase] = Clamp01(alpha);
    if (phase == currentTimeOfDayEnum)
        ApplyCloudAlpha();
}

float DayNightManager::GetCloudAlpha(TimeOfDay phase) const {
    // Last resort when neither the phase nor the day has an alpha.
    constexpr float kOpaque = 1;
    if (const float* alpha = settings.cloudAlphas.Find(phase))
        return *alpha;
    const float* dayAlpha = settings.cloudAlphas.Find(TimeOfDay::Day);
    return dayAlpha ? *dayAlpha : kOpaque;
}

void DayNightManager::EnableSkyboxControl(bool enable) {
    settings.enableSkyboxControl = enable;
    if (enable)
        ApplySkybox();
}

void DayNightManager::SetSkyboxMaterial(TimeOfDay phase, Handle<Material> material) {
    settings.skyboxMaterials[phase] = material;
    // Both copies must agree: the lookups read the map, while Awake refills the map from the
    // field.
    settings.*DayNightSettings::SkyboxField(phase) = material;
    if (phase == currentTimeOfDayEnum)
        ApplySkybox();
}

Handle<Material> DayNightManager::GetSkyboxMaterial(TimeOfDay phase) const {
    if (const Handle<Material>* sky = settings.skyboxMaterials.Find(phase))
        return *sky;
    const Handle<Material>* daySky = settings.skyboxMaterials.Find(TimeOfDay::Day);
    return daySky ? *daySky : nullptr;
}

// Const because it edits the shared list object, not the manager. The changed contents make the
// next lightmap application gather again.
void DayNightManager::AddLightmapParent(Handle<SceneObject> parent) const {
    if (settings.lightmapParents && parent)
        settings.lightmapParents->Add(parent);
}

void DayNightManager::RemoveLightmapParent(Handle<SceneObject> parent) const {
    // Renderers under a removed parent drop out of the next gathering and keep the lightmap index
    // they have by then.
    if (settings.lightmapParents && parent)
        settings.lightmapParents->Remove(parent);
}

void DayNightManager::EnableLightmapControl(bool enable) {
    settings.enableLightmapControl = enable;
    if (enable)
        ApplyLightmaps();
}

void DayNightManager::SetLightmapEnabled(TimeOfDay phase, bool enable) {
    // The switch is a pointer to the settings member for that phase, so this writes the same field
    // that ApplyLightmaps reads.
    settings.*DayNightSettings::LightmapSwitch(phase) = enable;
    if (phase == currentTimeOfDayEnum)
        ApplyLightmaps();
}

bool DayNightManager::GetLightmapEnabled(TimeOfDay phase) const {
    return settings.*DayNightSettings::LightmapSwitch(phase);
}

} // namespace varnel
