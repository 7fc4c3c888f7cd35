#pragma once

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Environment/City/CityLayout.h"
#include "Scripts/Environment/DayNight/DayNightEnvironment.h"

namespace varnel {

/// Builds the city of its plan below its object when it wakes: per chunk of blocks one object with a mesh for each
/// level of detail and a BuildingLOD, the buildings' colliders and grapple edges, the ground, and boundary walls
/// that keep the player inside. Nothing of it is saved; the same plan always builds the same city.
///
/// The solid pieces of each chunk's lamps, roof furniture and plaza furnishings are boxes on its child "Props", on
/// the "Prop" layer: they stop bodies and the camera as walls do, but the swing, which looks for buildings on their
/// layer, takes no hold on them.
///
/// Each tier of a building is a `Building` object of its own, laid flat at its roof (see Building.h), whose
/// collider on the "Building" layer reaches the ground. Its child "Edges" undoes that rotation and scale, so the
/// grapple edges below it are placed in metres along the world axes.
class CityGenerator : public Component {
public:
    Handle<CityPlan> plan;
    /// The water around the city.
    Handle<Material> waterMaterial;
    /// Put in the middle of every fight roof and plaza, and twice across the inner north-south avenues beside each
    /// block, for the player to grapple to; none without it.
    Handle<Template> grapplePoint;
    /// Each block's drawn models join it, so that the day-night look switches their street glow without walking
    /// the thousands of objects of the city's buildings every frame. Optional.
    Handle<ScriptableListTransform> lightmapParents;
    /// Takes a point light at every street lamp among its street lights, to light them with the phase. Without one
    /// the lamps have no light of their own.
    Handle<DayNightEnvironment> environment;
    /// Metres that a lamp's light reaches.
    float lampRange = 16;

    /// What was built; empty before the object wakes or without a plan.
    [[nodiscard]] const CityLayout& Layout() const { return _layout; }

private:
    void Awake() override;
    void BuildChunk(const CityChunk& chunk);
    void BuildLampLights(SceneObject& parent, const CityChunk& chunk) const;
    static void BuildProps(SceneObject& chunk, const std::vector<Bounds>& solids);
    void BuildBuilding(SceneObject& parent, const BuildingPlan& building, const std::string& name);
    void BuildGround();
    void BuildBoundary();
    void PlaceGrapplePoints();

    CityLayout _layout;

    VARNEL_CLASS(CityGenerator, Component, plan, waterMaterial, grapplePoint, lightmapParents, environment, lampRange)
};

} // namespace varnel
