/*
 * Renders probes while the renderers that should stay out of the picture are off.
 * GenerateReflectionProbes renders the probe a building already has, whereas
 * CreateProbeForBuilding makes and configures a new one sized by GetBuildingBounds. Both ways rely
 * on a scope guard that must be alive during RenderProbe and restores the renderers on return.
 */
#include "Scripts/Environment/Geometry/ReflectionProbeGenerator.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Environment/City/Buildings/Building.h"

namespace varnel {
namespace {

constexpr int kProbeImportance = 1;

/// Switches the renderers off for its life, and those it switched back on at its end.
class HiddenRenderers {
public:
    explicit HiddenRenderers(const SceneObject& below) {
        for (const Handle<Renderer>& renderer : below.GetComponentsInChildren<Renderer>())
            if (renderer->IsEnabled()) {
                renderer->SetEnabled(false);
                // Renderers that were already off are not recorded, so the destructor leaves them
                // off.
                _hidden.push_back(renderer);
            }
    }
    HiddenRenderers(const HiddenRenderers&) = delete;
    HiddenRenderers& operator=(const HiddenRenderers&) = delete;
    ~HiddenRenderers() {
        for (const Handle<Renderer>& renderer : _hidden)
            if (renderer)
                renderer->SetEnabled(true);
    }

private:
    std::vector<Handle<Renderer>> _hidden;
};

} // namespace

VARNEL_REGISTER(ReflectionProbeGenerator)

void ReflectionProbeGenerator::GenerateReflectionProbes() const {
    const std::vector<Handle<Building>> buildings = Scenes().FindComponents<Building>();
    for (const Handle<Building>& building : buildings)
        SetupProbeForBuilding(building->Owner());
    Log::Info("Generated reflection probes for {} buildings", buildings.size());
}

void ReflectionProbeGenerator::SetupProbeForBuilding(SceneObject& building) const {
    const Handle<ReflectionProbe> probe = building.GetComponentInChildren<ReflectionProbe>();
    if (!probe)
        return;
    const Handle<SceneObject> block = building.Parent();
    // Hides everything below the parent, so neighbours in the same block vanish too; a building
    // without a parent hides only itself. The guard needs its name: an unnamed one would end
    // before the probe is rendered.
    const HiddenRenderers hidden(block ? *block : building);
    probe->cullingMask = buildingLayer;
    probe->RenderProbe();
}

SceneObject& ReflectionProbeGenerator::CreateProbeForBuilding(SceneObject& building, Handle<SceneObject> parent) const {
    // Measured before anything is hidden, since disabled renderers do not count towards the
    // bounds.
    const Bounds bounds = GetBuildingBounds(building);
    SceneObject& object = parent ? parent->CreateChild("ReflectionProbe_" + building.Name())
                                 : Scenes().Create("ReflectionProbe_" + building.Name());
    object.SetPosition(bounds.center + probeOffset);
    auto& probe = object.AddComponent<ReflectionProbe>();
    // The minimum works per axis: with a `probeSize` of 10, a building of 6 by 40 by 8 gets a box
    // of 10 by 40 by 10.
    probe.size = glm::max(bounds.size, Vec3(probeSize));
    probe.resolution = resolution;
    probe.intensity = intensity;
    probe.boxProjection = useBoxProjection;
    probe.importance = kProbeImportance;
    probe.cullingMask = buildingLayer;
    probe.farClipPlane = cullingDistance;
    probe.timeSlicingMode = timeSlicingMode;
    const HiddenRenderers hidden(building);
    probe.RenderProbe();
    return object;
}

Bounds ReflectionProbeGenerator::GetBuildingBounds(const SceneObject& building) {
    // Starting with no size at the building's position gives a defined result even without enabled
    // renderers.
    Bounds bounds{building.Position(), kZero};
    for (const Handle<Renderer>& renderer : building.GetComponentsInChildren<Renderer>())
        if (renderer->IsEnabled())
            bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}

} // namespace varnel
