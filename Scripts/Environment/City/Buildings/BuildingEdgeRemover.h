#pragma once

#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// An authoring check: reports grapple edges that reach into another building, where the player would grapple to a
/// wall. It removes nothing.
class BuildingEdgeRemover : public Component {
public:
    /// Logs "Building edge NAME is touching OTHER" for each such pair, and returns how many it found.
    int RemoveBuildingEdge() const;

    LayerMask buildingLayerMask;

    VARNEL_CLASS(BuildingEdgeRemover, Component, buildingLayerMask, RemoveBuildingEdge)
};

/// An authoring aid: fits its object, whose mesh is ten units across, over a target and its renderers.
class MeshModifier : public Component {
public:
    void SetSizeAndPositionToTargetBounds();

    Handle<SceneObject> _target;

    VARNEL_CLASS(MeshModifier, Component, _target, SetSizeAndPositionToTargetBounds)
};

} // namespace varnel
