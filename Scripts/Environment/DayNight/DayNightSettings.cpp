/*
 * Turns a clock hour into a phase and into the light that belongs to it. DetermineTimeOfDay and
 * DaylightAt test the same windows in the same order through IsTimeBetween, so phase and light
 * agree on every hour; GetTimeProgress then drives the blends in the two twilight windows. The
 * lookups at the end map a phase to its settings fields.
 */
#include "Scripts/Environment/DayNight/DayNightSettings.h"

namespace varnel {
namespace {

constexpr float kHoursPerDay = 24;
/// The sun's share of its full light that is left at night, and that it starts sunrise from.
constexpr float kNightIntensity = 0.1f;

} // namespace

// With start 22 and end 4, hour 23 passes by the first half of the "or" and hour 3 by the second,
// while 12 fails both.
bool IsTimeBetween(float hours, float start, float end) {
    return start <= end ? start <= hours && hours <= end : hours >= start || hours <= end;
}

// Moves one end of a window through midnight by a day so that start lies before end. For 22 to 2,
// hour 23 gives 22 to 26 and 0.25; hour 1 gives -2 to 2 and 0.75.
float GetTimeProgress(float hours, float start, float end) {
    if (start > end) {
        if (hours >= start)
            end += kHoursPerDay;
        else
            start -= kHoursPerDay;
    }
    // InverseLerp gives 0 for a window without length and clamps to 0..1.
    return InverseLerp(start, end, hours);
}

TimeOfDay DayNightSettings::DetermineTimeOfDay(float hours) const {
    if (IsTimeBetween(hours, sunriseStart, sunriseEnd))
        return varnel::TimeOfDay::Sunrise;
    if (IsTimeBetween(hours, sunsetStart, sunsetEnd))
        return varnel::TimeOfDay::Sunset;
    // Tested after the twilights because the windows share their ends: with the defaults, 7 is
    // still sunrise and 17 already sunset.
    if (IsTimeBetween(hours, sunriseEnd, sunsetStart))
        return varnel::TimeOfDay::Day;
    return varnel::TimeOfDay::Night;
}

Daylight DayNightSettings::DaylightAt(float hours) const {
    if (IsTimeBetween(hours, sunriseStart, sunriseEnd)) {
        const float progress = GetTimeProgress(hours, sunriseStart, sunriseEnd);
        // Halfway, at 6 with the default window, the intensity is 0.55.
        return {Lerp(nightColor, sunriseColor, progress), Lerp(kNightIntensity, 1.0f, progress),
                Lerp(nightAmbientColor, dayAmbientColor, progress)};
    }
    if (IsTimeBetween(hours, sunsetStart, sunsetEnd)) {
        const float progress = GetTimeProgress(hours, sunsetStart, sunsetEnd);
        return {Lerp(sunsetColor, nightColor, progress), Lerp(1.0f, kNightIntensity, progress),
                Lerp(dayAmbientColor, nightAmbientColor, progress)};
    }
    if (IsTimeBetween(hours, sunriseEnd, sunsetStart))
        return {dayColor, 1, dayAmbientColor};
    return {nightColor, kNightIntensity, nightAmbientColor};
}

bool DayNightSettings::IsEmissionOn(varnel::TimeOfDay phase) const {
    switch (phase) {
    case varnel::TimeOfDay::Night: return enableEmissionAtNight;
    case varnel::TimeOfDay::Sunrise: return enableEmissionAtSunrise;
    case varnel::TimeOfDay::Sunset: return enableEmissionAtSunset;
    case varnel::TimeOfDay::Day: return false;
    }
    // Reached only by a value outside the enum.
    return false;
}

// Returns a pointer to member, which the caller applies to a settings object of its own to read or
// write the switch.
bool DayNightSettings::* DayNightSettings::LightmapSwitch(varnel::TimeOfDay phase) {
    switch (phase) {
    case varnel::TimeOfDay::Night: return &DayNightSettings::enableLightmapsAtNight;
    case varnel::TimeOfDay::Sunrise: return &DayNightSettings::enableLightmapsAtSunrise;
    case varnel::TimeOfDay::Sunset: return &DayNightSettings::enableLightmapsAtSunset;
    case varnel::TimeOfDay::Day: return &DayNightSettings::enableLightmapsAtDay;
    }
    return &DayNightSettings::enableLightmapsAtDay;
}

Handle<Material> DayNightSettings::* DayNightSettings::SkyboxField(varnel::TimeOfDay phase) {
    switch (phase) {
    case varnel::TimeOfDay::Night: return &DayNightSettings::nightSkybox;
    case varnel::TimeOfDay::Sunrise: return &DayNightSettings::sunriseSkybox;
    case varnel::TimeOfDay::Sunset: return &DayNightSettings::sunsetSkybox;
    case varnel::TimeOfDay::Day: return &DayNightSettings::daySkybox;
    }
    return &DayNightSettings::daySkybox;
}

} // namespace varnel
