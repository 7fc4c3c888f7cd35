#pragma once

#include "Engine/Render/Visibility/CullingGroup.h"

namespace varnel {

/// Switches a building, or a piece of city merged into one mesh per level, between models by distance. It shows
/// model 0 from its creation until BuildingLODManager reports a band.
class BuildingLOD : public Component {
public:
    /// Around the owner's position, wide enough for every active renderer on and below it. Radius 0 without any.
    BoundingSphere SetupBoundingSphere();
    [[nodiscard]] BoundingSphere GetBoundingSphere() const { return boundingSphere; }

    [[nodiscard]] std::span<const Handle<SceneObject>> LODModels() const { return lodModels; }
    void SetLODModels(std::vector<Handle<SceneObject>> models) { lodModels = std::move(models); }
    [[nodiscard]] int CurrentLOD() const { return currentLOD; }

    /// Clamped to the models there are; nothing happens without any.
    void UpdateLOD(int newLOD);
    /// Hides every model, then shows the one at `lodIndex` when there is one.
    void UpdateLODModel(int lodIndex);

private:
    void Awake() override { UpdateLOD(0); }
    void OnDrawGizmos() override;

    /// Index 0 is the nearest and most detailed.
    std::vector<Handle<SceneObject>> lodModels;
    int currentLOD = 0;
    BoundingSphere boundingSphere;

    VARNEL_CLASS(BuildingLOD, Component, lodModels, currentLOD)
};

} // namespace varnel
