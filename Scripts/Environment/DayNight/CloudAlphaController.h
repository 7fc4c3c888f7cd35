#pragma once

#include "Scripts/Environment/DayNight/DayNightManager.h"

namespace varnel {

/// Eases the opacity of cloud materials towards the alpha of the clock's phase: opaque by day, faint at night. Each
/// material takes the alpha in the first of "_Alpha", "_SurfaceAlpha", "_BaseColor" and "_Color" that it has; one
/// with none of them is reported on every write, and the others are still written.
///
/// Without a DayNightManager in the scene it reports an error once and writes nothing.
class CloudAlphaController : public Component {
public:
    std::vector<Handle<Material>> cloudMaterials;
    OrderedMap<TimeOfDay, float> cloudAlphas{
        {TimeOfDay::Day, 1}, {TimeOfDay::Night, 0.1f}, {TimeOfDay::Sunrise, 0.5f}, {TimeOfDay::Sunset, 0.5f}};
    /// Ease towards the target instead of jumping.
    bool smoothTransition = true;
    /// Share of the gap closed a second.
    float transitionSpeed = 2;
    /// Only named in the report of the first frame; the writes always try the fixed order above.
    std::vector<std::string> alphaPropertyNames{"_Alpha", "_SurfaceAlpha", "_BaseColor", "_Color"};

    [[nodiscard]] float CurrentAlpha() const { return currentAlpha; }
    [[nodiscard]] float TargetAlpha() const { return targetAlpha; }

    /// Without smoothing, written at once.
    void SetTargetAlpha(float alpha);
    /// Clamped to 0..1; becomes the target when it is the clock's phase.
    void SetCloudAlpha(TimeOfDay phase, float alpha);
    /// The day's alpha for a phase that has none.
    [[nodiscard]] float GetCloudAlpha(TimeOfDay phase) const;
    /// Empty references and materials already listed are ignored.
    void AddCloudMaterial(Handle<Material> material);
    void RemoveCloudMaterial(Handle<Material> material);
    /// Targets the phase's alpha, until the clock's next step takes the target back to its own phase.
    void TestDayAlpha() { SetTargetAlpha(GetCloudAlpha(TimeOfDay::Day)); }
    void TestNightAlpha() { SetTargetAlpha(GetCloudAlpha(TimeOfDay::Night)); }
    void TestSunriseAlpha() { SetTargetAlpha(GetCloudAlpha(TimeOfDay::Sunrise)); }
    void TestSunsetAlpha() { SetTargetAlpha(GetCloudAlpha(TimeOfDay::Sunset)); }

private:
    void Start() override;
    void Update() override;

    void ReportAlphaProperty() const;
    void UpdateAlphaForCurrentTime();
    void WriteAlpha(float alpha) const;

    Handle<DayNightManager> dayNightManager;
    float currentAlpha = 0;
    float targetAlpha = 0;

    VARNEL_CLASS(CloudAlphaController, Component, cloudMaterials, cloudAlphas, smoothTransition, transitionSpeed,
                 alphaPropertyNames, TestDayAlpha, TestNightAlpha, TestSunriseAlpha, TestSunsetAlpha)
};

} // namespace varnel
