/*
 * Registers the building and roof-edge components, and gathers a building's points from the scene
 * hierarchy at the time of the call.
 */
#include "Scripts/Environment/City/Buildings/Building.h"

namespace varnel {

VARNEL_REGISTER(Building)
VARNEL_REGISTER(BuildingEdgeGrapple)

std::vector<Handle<SceneObject>> Building::Points() const {
    std::vector<Handle<SceneObject>> points;
    if (_pointsParent)
        for (const auto& child : _pointsParent->Children())
            points.emplace_back(child.get());
    return points;
}

} // namespace varnel
