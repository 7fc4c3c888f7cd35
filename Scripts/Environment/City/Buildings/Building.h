#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Environment/City/IGrapple.h"

namespace varnel {

/// Marks a building for the player's swing and grapple searches, on every collider of the "Building" layer. Its
/// object lies flat at roof height: its position's y is the roof, its scale's x and y are the footprint along world
/// x and z, and its local z points down, so a box collider of size 1 centred at (0, 0, 0.5) fills the building down
/// to the ground.
class Building : public Component {
public:
    /// The direct children of the points' parent, in order: a new list on each call, empty without a parent.
    [[nodiscard]] std::vector<Handle<SceneObject>> Points() const;
    /// The roof height.
    [[nodiscard]] float HighestPoint() const { return Owner().Position().y; }

    Handle<Material> _roofMaterial;
    Handle<SceneObject> _pointsParent;

    VARNEL_CLASS(Building, Component, _roofMaterial, _pointsParent)
};

/// A roof edge that the player can grapple to. Its object carries a box collider and sits two levels below the
/// building's object, whose `Building` owns it. The player lands where the aim met the edge, so it names no axis.
class BuildingEdgeGrapple : public Component, public IGrapple {
public:
    [[nodiscard]] SceneObject& transform() const override { return Owner(); }
    [[nodiscard]] GrapplePointDirection AxisDirection() const override { return GrapplePointDirection::None; }

    VARNEL_CLASS(BuildingEdgeGrapple, Component)
};

} // namespace varnel
