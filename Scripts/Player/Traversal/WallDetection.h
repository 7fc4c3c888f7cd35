#pragma once

#include "Engine/Physics/Physics.h"
#include "Scripts/Core/Singletons/CustomAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// Finds a wall beside the player to run on and publishes its normal in `_wallNormal`. Only the four world axes are
/// probed, a metre above the player's feet: a wall met at a slant is no wall. A surface that faces upward more than
/// it faces sideways (normal y above 0.5) is floor. Every ray that hits writes its normal, even one then refused.
///
/// The common case of no wall near costs one sphere query into a buffer kept with the asset: no allocation.
class WallDetection : public CustomAsset {
public:
    /// Whether a wall is near enough to run on. `originOffset` starts each ray a metre behind the player; `dirOffset`
    /// bends every ray.
    bool DetectWall(bool originOffset = false, const std::optional<Vec3>& dirOffset = {});
    /// One wall ray from a metre above the player, started `originOffset` back (else `OriginOffsetMultiplier`
    /// behind along `direction`), `castRange` long (else `_castRange`).
    bool AttachedToWallRayCast(Vec3 direction, bool setNormal, const std::optional<Vec3>& originOffset = {},
                               std::optional<float> castRange = {});
    /// A 5 m ray from `src` towards `targetPos`; a hit writes its normal. The wall run looks ahead with it.
    bool CheckNextWall(Vec3 src, Vec3 targetPos);
    void InitialSetup();

    [[nodiscard]] float OriginOffsetMultiplier() const { return _originOffsetMultiplier; }
    /// The last wall ray's hit.
    [[nodiscard]] const RaycastHit& LastHit() const { return mHit; }

protected:
    void Initialize() override { InitialSetup(); }

private:
    [[nodiscard]] LayerMask WallLayers() const;
    [[nodiscard]] Handle<SceneObject> Player() const;

    float _overlapRadius = 1.5f;
    Handle<LayerMaskVariable> _wallLayerMask;
    Handle<TransformVariable> _playerTransform;
    Handle<RigidbodyVariable> _playerRb;
    float _originOffsetMultiplier = 0.2f;
    float _castRange = 2;
    /// Metres, horizontally, from the player to an accepted wall point.
    float radiusToWallrun = 1.2f;
    Handle<Vector3Variable> _wallNormal;

    std::array<Handle<Collider>, 1> mRes{};
    static constexpr std::array<Vec3, 4> Dirs{Vec3{-1, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{0, 0, 1}};
    RaycastHit mHit;
    float mSqrRadiusToWallrun = 0;

    VARNEL_CLASS(WallDetection, CustomAsset, _overlapRadius, _wallLayerMask, _playerTransform, _playerRb,
                 _originOffsetMultiplier, _castRange, radiusToWallrun, _wallNormal)
};

} // namespace varnel
