/*
 * Holds two authoring tools that work on world bounds and keep no state between calls. One tests
 * the box of each grapple edge against the building layer and logs what it meets outside the
 * edge's own building; the other scales and lifts its own object over a target's renderers.
 */
#include "Scripts/Environment/City/Buildings/BuildingEdgeRemover.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Environment/City/Buildings/Building.h"

namespace varnel {

VARNEL_REGISTER(BuildingEdgeRemover)
VARNEL_REGISTER(MeshModifier)

int BuildingEdgeRemover::RemoveBuildingEdge() const {
    constexpr std::size_t kMostTouched = 16;
    std::array<Handle<Collider>, kMostTouched> touched;
    int found = 0;
    for (const Handle<BuildingEdgeGrapple>& edge : Scenes().FindComponents<BuildingEdgeGrapple>()) {
        const SceneObject& marker = edge->Owner();
        const Handle<BoxCollider> box = marker.GetComponent<BoxCollider>();
        if (!box)
            continue;
        const Bounds bounds = box->GetBounds();
        const Handle<SceneObject> points = marker.Parent();
        // Without a grandparent there is no own building to excuse, so each hit of that edge is
        // reported.
        const Handle<SceneObject> building = points ? points->Parent() : nullptr;
        const int count = Physics::OverlapBox(bounds.center, bounds.Extents(), marker.Rotation(), touched,
                                              buildingLayerMask, Triggers::Include);
        for (int i = 0; i < count; ++i) {
            if (building && touched[i]->Owner().IsWithin(*building))
                continue;
            Log::Warning("Building edge {} is touching {}", marker.Name(), touched[i]->Name());
            ++found;
        }
    }
    return found;
}

void MeshModifier::SetSizeAndPositionToTargetBounds() {
    constexpr float kMeshSize = 10;
    if (!_target) {
        Log::Warning("MeshModifier on {} has no target", Owner().Name());
        return;
    }
    // The box starts as a point at the target's position, so a target without renderers gives size
    // 0.
    Bounds bounds{_target->Position()};
    for (const Handle<Renderer>& renderer : _target->GetComponentsInChildren<Renderer>())
        bounds.Encapsulate(renderer->WorldBounds());
    Owner().SetLocalScale(bounds.size / kMeshSize);
    // Half the height up from the centre is the top of the box: 8 high around y 4 puts the object
    // at y 8.
    Owner().SetPosition(bounds.center + kUp * (bounds.size.y / 2));
}

} // namespace varnel
