#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Core/Variables/GameVariables.h"

#include <array>

// Probes of the buildings about the player, for trying out attach rules by hand (./tool invoke); the swing itself
// searches with BuildingPointFinder.
namespace varnel {

/// The buildings within a radius of the player, nearest first.
class BuildingDetection : public Asset {
public:
    static constexpr std::size_t kMaxBuildings = 10;

    /// Around the player that `_playerTransform` holds; without one, nothing changes.
    void PlayerDetectBuildings();
    /// Replaces the last result, trigger colliders included. Returns how many were found.
    int DetectBuildings(Vec3 position);

    [[nodiscard]] const std::array<Handle<Collider>, kMaxBuildings>& Buildings() const { return _buildings; }

private:
    Handle<TransformVariable> _playerTransform;
    Handle<LayerMaskVariable> _layerMaskVariable;
    float _detectionRadius = 50;
    std::array<Handle<Collider>, kMaxBuildings> _buildings{};

    VARNEL_CLASS(BuildingDetection, Asset, _playerTransform, _layerMaskVariable, _detectionRadius,
                 PlayerDetectBuildings)
};

/// The walls to either side of a point: sphere casts from it along the player's right and left, kept as the hit
/// collider of each side (absent when nothing is in reach).
class WebAttachPointDetection : public Asset {
public:
    /// From the point in `_point` along the player's sides; always true.
    bool PlayerFindPoint();
    void FindPerpendicular(Vec3 point, Vec3 right, float distance);

    [[nodiscard]] Handle<Collider> LeftPerpendicularHit() const { return leftPerpendicularHit; }
    [[nodiscard]] Handle<Collider> RightPerpendicularHit() const { return rightPerpendicularHit; }

private:
    float _sphereCastRadius = 0.5f;
    float _raycastDistance = 50;
    Handle<BuildingDetection> _buildingDetection;
    Handle<TransformVariable> _playerTransform;
    Handle<LayerMaskVariable> _layerMask;
    Handle<Vector3Variable> _point;
    Handle<Collider> leftPerpendicularHit;
    Handle<Collider> rightPerpendicularHit;

    VARNEL_CLASS(WebAttachPointDetection, Asset, _sphereCastRadius, _raycastDistance, _buildingDetection,
                 _playerTransform, _layerMask, _point, PlayerFindPoint)
};

} // namespace varnel
