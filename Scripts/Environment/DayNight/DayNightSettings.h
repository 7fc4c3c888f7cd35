#pragma once

#include "Engine/Render/Lighting/Light.h"
#include "Engine/Render/Material.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Environment/DayNight/TimeOfDay.h"

namespace varnel {

/// True when `hours` lies in the window, both ends included. A window whose start is after its end runs through
/// midnight.
[[nodiscard]] bool IsTimeBetween(float hours, float start, float end);
/// How far `hours` has come through the window, in 0..1; 0 for a window without length.
[[nodiscard]] float GetTimeProgress(float hours, float start, float end);

/// What the sun or the moon gives at one hour, before the moon takes over at night.
struct Daylight {
    Color color;
    float intensity = 1;
    Color ambient;
};

/// How the day-night clock runs and what each phase looks like. Hours are clock hours in 0..24; colours are linear
/// blends of their channels, alpha included.
struct DayNightSettings {
    /// The hour that stands for each phase, as missions and the saved choice set the clock. Every phase is listed.
    static inline const OrderedMap<varnel::TimeOfDay, float> TimeOfDay{{varnel::TimeOfDay::Sunrise, 6},
                                                                       {varnel::TimeOfDay::Day, 12},
                                                                       {varnel::TimeOfDay::Sunset, 18},
                                                                       {varnel::TimeOfDay::Night, 20}};

    /// Real minutes for a whole day. At least 1.
    float dayLengthInMinutes = 24;
    float currentTimeOfDay = 12;
    /// Stops the clock and the look with it; setting the time still works.
    bool isPaused = false;

    /// The sun by day and the moon by night. When empty, the scene's first directional light.
    Handle<Light> directionalLight;
    Color dayColor{1, 1, 1, 1};
    Color nightColor{0.1f, 0.1f, 0.3f, 1};
    /// Reached as sunrise ends; the light then turns to `dayColor`.
    Color sunriseColor{1, 0.7f, 0.5f, 1};
    /// Where sunset begins, from `dayColor`.
    Color sunsetColor{1, 0.5f, 0.3f, 1};
    Color moonColor{0.8f, 0.8f, 1, 1};
    float moonIntensity = 0.3f;
    bool enableMoonAtNight = true;
    Color dayAmbientColor{0.5f, 0.5f, 0.5f, 1};
    Color nightAmbientColor{0.1f, 0.1f, 0.2f, 1};

    float sunriseStart = 5;
    float sunriseEnd = 7;
    float sunsetStart = 17;
    float sunsetEnd = 19;
    /// Night is whatever lies outside the other three windows; these two are kept for the panels that show them.
    float nightStart = 20;
    float nightEnd = 6;

    /// Their "_EMISSION" keyword follows the phase: lit windows and lamps.
    std::vector<Handle<Material>> nightEmissionMaterials;
    bool enableEmissionAtNight = true;
    bool enableEmissionAtSunset = false;
    bool enableEmissionAtSunrise = false;

    /// Their "_Alpha" follows the phase.
    std::vector<Handle<Material>> cloudMaterials;
    bool enableCloudAlphaControl = true;
    OrderedMap<varnel::TimeOfDay, float> cloudAlphas{{varnel::TimeOfDay::Day, 1},
                                                     {varnel::TimeOfDay::Night, 0.1f},
                                                     {varnel::TimeOfDay::Sunrise, 0.5f},
                                                     {varnel::TimeOfDay::Sunset, 0.5f}};

    bool enableSkyboxControl = true;
    Handle<Material> daySkybox;
    Handle<Material> nightSkybox;
    Handle<Material> sunriseSkybox;
    Handle<Material> sunsetSkybox;
    /// Filled from the four above when the manager wakes; an empty entry leaves the sky as it is.
    OrderedMap<varnel::TimeOfDay, Handle<Material>> skyboxMaterials;

    /// Renderers under these objects have their lightmap, and with it the street glow, only in the phases below.
    bool enableLightmapControl = true;
    Handle<ScriptableListTransform> lightmapParents;
    bool enableLightmapsAtNight = true;
    bool enableLightmapsAtDay = false;
    bool enableLightmapsAtSunset = false;
    bool enableLightmapsAtSunrise = false;

    /// By the windows: sunrise, then sunset, then day between them, else night.
    [[nodiscard]] varnel::TimeOfDay DetermineTimeOfDay(float hours) const;
    /// The light and ambient colour of the sun at that hour.
    [[nodiscard]] Daylight DaylightAt(float hours) const;
    [[nodiscard]] bool IsEmissionOn(varnel::TimeOfDay phase) const;
    /// The field that switches that phase's lightmaps.
    [[nodiscard]] static bool DayNightSettings::* LightmapSwitch(varnel::TimeOfDay phase);
    /// The field that holds that phase's sky.
    [[nodiscard]] static Handle<Material> DayNightSettings::* SkyboxField(varnel::TimeOfDay phase);

    VARNEL_RECORD(DayNightSettings, dayLengthInMinutes, currentTimeOfDay, isPaused, directionalLight, dayColor,
                  nightColor, sunriseColor, sunsetColor, moonColor, moonIntensity, enableMoonAtNight, dayAmbientColor,
                  nightAmbientColor, sunriseStart, sunriseEnd, sunsetStart, sunsetEnd, nightStart, nightEnd,
                  nightEmissionMaterials, enableEmissionAtNight, enableEmissionAtSunset, enableEmissionAtSunrise,
                  cloudMaterials, enableCloudAlphaControl, cloudAlphas, enableSkyboxControl, daySkybox, nightSkybox,
                  sunriseSkybox, sunsetSkybox, skyboxMaterials, enableLightmapControl, lightmapParents,
                  enableLightmapsAtNight, enableLightmapsAtDay, enableLightmapsAtSunset, enableLightmapsAtSunrise)
};

} // namespace varnel
