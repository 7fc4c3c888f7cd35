#pragma once

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Post/Volume.h"
#include "Scripts/Environment/DayNight/DayNightSettings.h"

#include <unordered_map>

namespace varnel {

/// The city's clock and the picture that follows it. The clock runs on game time, so a pause stops it, at
/// `timeMultiplier` clock hours a second; its look (sun or moon, ambient light, saturation, lit windows, clouds,
/// sky and lightmaps) is applied in full every frame while it runs, and whenever the time is set. One per scene:
/// others find it by type and do without it when there is none.
///
/// Without a sun the clock still runs and raises its events, but no part of the look is applied; without a
/// post-processing volume the saturation is left alone. Both are reported once, as warnings.
class DayNightManager : public Component {
public:
    DayNightSettings settings;

    /// Raised by the clock's step when it enters that phase. Setting the time raises none of them: poll
    /// CurrentTimeOfDay, or wait for the next onTimeChanged.
    Event<> onDayStart;
    Event<> onNightStart;
    Event<> onSunriseStart;
    Event<> onSunsetStart;
    /// Every step of the clock, with its new hour, before any phase event of the same step.
    Event<float> onTimeChanged;

    [[nodiscard]] float CurrentTime() const { return settings.currentTimeOfDay; }
    [[nodiscard]] TimeOfDay CurrentTimeOfDay() const { return currentTimeOfDayEnum; }
    [[nodiscard]] bool IsDay() const { return currentTimeOfDayEnum == TimeOfDay::Day; }
    [[nodiscard]] bool IsNight() const { return currentTimeOfDayEnum == TimeOfDay::Night; }
    [[nodiscard]] bool IsSunrise() const { return currentTimeOfDayEnum == TimeOfDay::Sunrise; }
    [[nodiscard]] bool IsSunset() const { return currentTimeOfDayEnum == TimeOfDay::Sunset; }
    [[nodiscard]] float TimeMultiplier() const { return timeMultiplier; }

    // The clock.

    /// Jumps to the hour, clamped to 0..24, takes its phase and applies the look. No event.
    void SetTime(float time);
    /// Jumps to the phase's hour in DayNightSettings::TimeOfDay and applies the look. No event.
    void SetTimeOfDay(TimeOfDay timeOfDay);
    /// At least one minute.
    void SetDayLength(float minutes);
    void PauseTime() { settings.isPaused = true; }
    void ResumeTime() { settings.isPaused = false; }
    void TogglePause() { settings.isPaused = !settings.isPaused; }
    /// Moves the clock on by this frame times `speedMultiplier`, without look or events.
    void FastForward(float speedMultiplier);
    /// "06:30"; 24 reads "24:00".
    [[nodiscard]] std::string GetTimeString() const;
    void SetToDawn() { SetTime(6); }
    void SetToNoon() { SetTime(12); }
    void SetToDusk() { SetTime(18); }
    void SetToMidnight() { SetTime(0); }

    // The look. What is stored here shows at the next application of the look unless said otherwise.

    /// Applies the look of the clock's hour with the phase held now.
    void UpdateLighting();
    /// Empty references are ignored.
    void AddEmissionMaterial(Handle<Material> material);
    void RemoveEmissionMaterial(Handle<Material> material);
    /// Applies the emission at once.
    void EnableEmissionAtNight(bool enable);
    void SetMoonColor(Color color) { settings.moonColor = color; }
    /// At least 0.
    void SetMoonIntensity(float intensity);
    void EnableMoonAtNight(bool enable) { settings.enableMoonAtNight = enable; }
    void AddCloudMaterial(Handle<Material> material);
    void RemoveCloudMaterial(Handle<Material> material);
    void EnableCloudAlphaControl(bool enable);
    /// Clamped to 0..1; shows at once when it is the current phase.
    void SetCloudAlpha(TimeOfDay phase, float alpha);
    /// The day's alpha for a phase that has none.
    [[nodiscard]] float GetCloudAlpha(TimeOfDay phase) const;
    void EnableSkyboxControl(bool enable);
    /// Shows at once when it is the current phase.
    void SetSkyboxMaterial(TimeOfDay phase, Handle<Material> material);
    /// The day's sky for a phase that has none.
    [[nodiscard]] Handle<Material> GetSkyboxMaterial(TimeOfDay phase) const;
    void SetCurrentSkybox() { ApplySkybox(); }
    [[nodiscard]] Handle<ScriptableListTransform> GetLightmapParents() const { return settings.lightmapParents; }
    /// Nothing without a list or a parent.
    void AddLightmapParent(Handle<SceneObject> parent) const;
    void RemoveLightmapParent(Handle<SceneObject> parent) const;
    /// Every mesh renderer under every parent, in list order.
    [[nodiscard]] std::vector<Handle<MeshRenderer>> GetLightmapMeshRenderers() const;
    void EnableLightmapControl(bool enable);
    /// Shows at once when it is the current phase.
    void SetLightmapEnabled(TimeOfDay phase, bool enable);
    [[nodiscard]] bool GetLightmapEnabled(TimeOfDay phase) const;
    void ForceUpdateLightmaps() { ApplyLightmaps(); }
    /// Switches every renderer under the parents at once, whatever the phase and the control switch.
    void SetAllLightmapsEnabled(bool enable) { SetLightmapsEnabled(enable); }

private:
    /// A renderer under the lightmap parents, with the index it had when first seen.
    struct LightmapRenderer {
        Handle<MeshRenderer> renderer;
        int recorded = Renderer::kNoLightmap;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    void FindSun();
    void FindVolume();
    void ReportMissingPhases() const;
    void StepClock();
    void RaisePhaseEvent(TimeOfDay phase) const;

    void ApplyLight() const;
    void ApplySaturation() const;
    void ApplyEmission() const;
    void ApplyCloudAlpha();
    void ApplySkybox() const;
    void ApplyLightmaps();
    /// Off removes the lightmap; on gives `index`, or the one the renderer had when first seen.
    void SetLightmapsEnabled(bool on, std::optional<int> index = {});
    /// Gathered again whenever the hierarchy or the list of parents has changed since the last time.
    const std::vector<LightmapRenderer>& CurrentLightmapRenderers();

    TimeOfDay currentTimeOfDayEnum = TimeOfDay::Day;
    Handle<Volume> globalVolume;
    Handle<ColorAdjustments> colorAdjustments;
    float timeMultiplier = 0;
    std::unordered_map<ObjectId, int> m_lightMapIndexes;
    std::vector<LightmapRenderer> _lightmapRenderers;
    std::vector<Handle<SceneObject>> _lightmapRenderersParents;
    std::optional<std::uint64_t> _lightmapRenderersAt;
    std::optional<float> _appliedCloudAlpha;

    VARNEL_CLASS(DayNightManager, Component, settings, globalVolume, SetTime, SetTimeOfDay, SetDayLength, PauseTime,
                 ResumeTime, TogglePause, SetToDawn, SetToNoon, SetToDusk, SetToMidnight)
};

} // namespace varnel
