#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Render/Lighting/ReflectionProbe.h"

namespace varnel {

/// Renders the reflection probe of every building without its own block in the picture, so that a tower does not
/// reflect itself; run by hand while the city is authored.
class ReflectionProbeGenerator : public Component {
public:
    LayerMask buildingLayer;
    /// Smallest probe box, metres along each axis.
    float probeSize = 10;
    Vec3 probeOffset{0, 2, 0};
    int resolution = 128;
    float intensity = 1;
    bool useBoxProjection = true;
    float cullingDistance = 100;
    ReflectionProbeTimeSlicingMode timeSlicingMode = ReflectionProbeTimeSlicingMode::AllFacesAtOnce;
    /// Authoring choices kept with the settings.
    std::string probeParentName = "ReflectionProbes";
    bool clearExistingProbes = true;
    std::vector<int> resolutionOptions{16, 32, 64, 128, 256, 512, 1024, 2048};

    /// Every building of the loaded scenes that has a probe.
    void GenerateReflectionProbes() const;
    /// Renders the building's first active probe with every renderer of its block switched off meanwhile; a
    /// building without a probe is skipped.
    void SetupProbeForBuilding(SceneObject& building) const;
    /// A new probe around the building, under `parent`, rendered without the building itself.
    SceneObject& CreateProbeForBuilding(SceneObject& building, Handle<SceneObject> parent) const;
    /// From the building's position, grown around every active renderer below it.
    [[nodiscard]] static Bounds GetBuildingBounds(const SceneObject& building);

    VARNEL_CLASS(ReflectionProbeGenerator, Component, buildingLayer, probeSize, probeOffset, resolution, intensity,
                 useBoxProjection, cullingDistance, timeSlicingMode, probeParentName, clearExistingProbes,
                 resolutionOptions, GenerateReflectionProbes)
};

} // namespace varnel
