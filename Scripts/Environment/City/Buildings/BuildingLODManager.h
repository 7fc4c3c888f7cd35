#pragma once

#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Environment/City/Buildings/BuildingLOD.h"

namespace varnel {

/// Puts every BuildingLOD of the loaded scenes into one culling group on its first frame, and shows each one the
/// model of the distance band it is in. Distances are horizontal: from the reference point (the player, or a
/// cutscene's camera) taken down to height 0. Idle until the first frame that finds a main camera, and once disabled.
class BuildingLODManager : public Component {
public:
    /// The last one created; absent when there is none.
    [[nodiscard]] static Handle<BuildingLODManager> Instance() { return Registered(); }

    /// Adds a building that is not yet managed, or removes one that is, with the sphere it already holds.
    void RegisterBuilding(Handle<BuildingLOD> building);
    void UnregisterBuilding(Handle<BuildingLOD> building);
    /// The group follows `targetCamera`, and measures from `referencePoint` when one is given.
    void SetCustomReference(Handle<Camera> targetCamera, Handle<SceneObject> referencePoint);
    /// Back to the main camera and the player.
    void RestoreDefaultCamera();

    [[nodiscard]] std::span<const Handle<BuildingLOD>> Buildings() const { return buildings; }
    [[nodiscard]] Handle<SceneObject> DistanceReferencePoint() const { return m_DistanceReferencePoint; }

private:
    static Handle<BuildingLODManager>& Registered() { return Service<Handle<BuildingLODManager>>(); }

    void Awake() override { Registered() = this; }
    void Start() override;
    void Update() override;
    /// The group ends for good: enabling the manager again does not rebuild it.
    void OnDisable() override {
        cullingGroup.reset();
        _isDisposed = true;
    }
    /// Without a camera it stays idle, and tries again next frame.
    void SetUp();
    void OnStateChanged(const CullingGroupEvent& change);
    void HandSpheresToGroup();
    void MeasureFrom(Handle<SceneObject> referencePoint);
    [[nodiscard]] Handle<SceneObject> Player() const;

    Handle<TransformVariable> _playerTransformVariable;
    /// Band limits in metres, ascending.
    std::vector<float> _lodDistances{10, 20, 30};

    std::unique_ptr<CullingGroup> cullingGroup;
    std::vector<Handle<BuildingLOD>> buildings;
    std::vector<BoundingSphere> boundingSpheres;
    Handle<SceneObject> m_DistanceReferencePoint;
    /// The player may arrive after the first frame: until a cutscene takes over, an absent player is looked up again.
    bool _isFollowingPlayer = true;
    bool _isDisposed = false;
    bool _hasReportedNoCamera = false;

    VARNEL_CLASS(BuildingLODManager, Component, _playerTransformVariable, _lodDistances)
};

} // namespace varnel
