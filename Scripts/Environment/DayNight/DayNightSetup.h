#pragma once

#include "Engine/UI/Canvas.h"
#include "Scripts/Environment/DayNight/DayNightEnvironment.h"
#include "Scripts/Environment/DayNight/DayNightUI.h"

namespace varnel {

/// Puts the whole day-night system into a scene that has only this component: the clock, its debug panel, the
/// environment with a wind zone and a sun, each only when the scene has none yet. Every step logs what it did.
class DayNightSetup : public Component {
public:
    bool createDayNightManager = true;
    bool createUI = true;
    bool createEnvironment = true;
    bool setupLighting = true;
    /// Receives the panel; the scene's first canvas, or a new one, when empty.
    Handle<Canvas> uiCanvas;
    /// Handed to the clock; the scene's first light, or a new sun, when empty.
    Handle<Light> directionalLight;
    /// When set, no wind zone is created.
    Handle<WindZone> windZone;

    /// All four steps, whatever the switches.
    void SetupCompleteSystem();
    void SetupManagerOnly() { SetupDayNightManager(); }
    void SetupUIOnly() { SetupUI(); }

private:
    void Start() override;

    void SetupDayNightManager();
    void SetupUI();
    void SetupEnvironment() const;
    void SetupLighting() const;
    [[nodiscard]] Canvas& FindOrCreateCanvas() const;

    VARNEL_CLASS(DayNightSetup, Component, createDayNightManager, createUI, createEnvironment, setupLighting, uiCanvas,
                 directionalLight, windZone, SetupCompleteSystem, SetupManagerOnly, SetupUIOnly)
};

} // namespace varnel
