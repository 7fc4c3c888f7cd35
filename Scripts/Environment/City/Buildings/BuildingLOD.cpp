/*
 * Measures a building's bounding sphere and switches between its models. `SetupBoundingSphere`
 * stores the sphere for later reads and for the gizmo. A level comes in through `UpdateLOD`, which
 * clamps and remembers it before `UpdateLODModel` changes what is shown.
 */
#include "Scripts/Environment/City/Buildings/BuildingLOD.h"

#include "Engine/Loop/World.h"
#include "Engine/Render/Gizmos.h"
#include "Engine/Render/Renderer.h"

namespace varnel {

VARNEL_REGISTER(BuildingLOD)

BoundingSphere BuildingLOD::SetupBoundingSphere() {
    const Vec3 center = Owner().Position();
    // Reset first, so that a building whose renderers are all disabled now does not keep an old
    // radius.
    boundingSphere = {center, 0};
    std::optional<Bounds> bounds;
    for (const Handle<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>())
        if (renderer->IsEnabled()) {
            if (!bounds)
                bounds = Bounds{center};
            bounds->Encapsulate(renderer->WorldBounds());
        }
    // The centre stays at the building's own position, so the box is measured from there.
    if (bounds)
        boundingSphere.radius = Length(bounds->Extents());
    return boundingSphere;
}

void BuildingLOD::UpdateLOD(int newLOD) {
    if (lodModels.empty())
        return;
    // With three models, level 3 becomes 2: beyond the last band the coarsest model stays visible.
    currentLOD = std::clamp(newLOD, 0, static_cast<int>(lodModels.size()) - 1);
    UpdateLODModel(currentLOD);
}

void BuildingLOD::UpdateLODModel(int lodIndex) {
    // The others are hidden first, so a level whose entry is null shows nothing.
    for (const Handle<SceneObject>& model : lodModels)
        if (model)
            model->SetActive(false);
    if (lodIndex >= 0 && lodIndex < std::ssize(lodModels) && lodModels[lodIndex])
        lodModels[lodIndex]->SetActive(true);
}

void BuildingLOD::OnDrawGizmos() {
    static constexpr std::array<Color, 4> kLevelColors{
        {{0, 1, 0, 0.3f}, {1, 0.92f, 0.016f, 0.3f}, {1, 0.5f, 0, 0.3f}, {1, 0, 0, 0.3f}}};
    constexpr Color kIdleColor{0.2f, 0.8f, 1, 0.3f};
    const Color color =
        World::IsPlaying() ? kLevelColors[std::clamp<std::size_t>(currentLOD, 0, kLevelColors.size() - 1)] : kIdleColor;
    Gizmos::DrawWireSphere(boundingSphere.position, boundingSphere.radius, color);
}

} // namespace varnel
