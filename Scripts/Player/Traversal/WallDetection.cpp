/*
 * Searches for a runnable wall in two stages: a sphere query above the player's feet rules out
 * open space, then rays along `Dirs` are tried in order until one passes every test. The rays
 * share `mHit` and the `_wallNormal` variable, so after a search both hold the last ray that hit,
 * accepted or not. `InitialSetup` has to run first, because the cached squared radius starts at
 * zero.
 */
#include "Scripts/Player/Traversal/WallDetection.h"

#include "Scripts/Core/Utilities/Utility.h"

namespace varnel {
namespace {

constexpr float kProbeHeight = 1;
constexpr float kFloorNormalY = 0.5f;
constexpr float kNextWallRange = 5;

} // namespace

VARNEL_REGISTER(WallDetection)

void WallDetection::InitialSetup() {
    // Cached so that distances are compared without a square root: the default 1.2 gives 1.44.
    // Changing `radiusToWallrun` needs another call.
    mSqrRadiusToWallrun = radiusToWallrun * radiusToWallrun;
}

bool WallDetection::DetectWall(bool originOffset, const std::optional<Vec3>& dirOffset) {
    const Handle<SceneObject> player = Player();
    if (!player)
        return false;
    const Vec3 position = player->Position();
    if (Physics::OverlapSphere(position + kUp * kProbeHeight, _overlapRadius, mRes, WallLayers()) == 0)
        return false;
    return std::ranges::any_of(Dirs, [&](const Vec3 direction) {
        // Starting a metre back keeps a wall the player is pressed against in front of the ray,
        // but with the default range of 2 only one metre of reach is left past the player.
        const std::optional<Vec3> offset = originOffset ? std::optional<Vec3>(-direction) : std::nullopt;
        return AttachedToWallRayCast(direction + dirOffset.value_or(kZero), true, offset) &&
               SquaredLength(Utility::AsXZOnlyV3(mHit.point - position)) <= mSqrRadiusToWallrun &&
               mHit.normal.y <= kFloorNormalY;
    });
}

bool WallDetection::AttachedToWallRayCast(Vec3 direction, bool setNormal, const std::optional<Vec3>& originOffset,
                                          std::optional<float> castRange) {
    const Handle<SceneObject> player = Player();
    if (!player)
        return false;
    const Vec3 offset = originOffset.value_or(-direction * _originOffsetMultiplier);
    const std::optional<RaycastHit> hit = Physics::Raycast(player->Position() + kUp * kProbeHeight + offset, direction,
                                                           castRange.value_or(_castRange), WallLayers());
    if (!hit)
        return false;
    mHit = *hit;
    if (setNormal && _wallNormal)
        _wallNormal->SetValue(hit->normal);
    return true;
}

bool WallDetection::CheckNextWall(Vec3 src, Vec3 targetPos) {
    const std::optional<RaycastHit> hit =
        Physics::Raycast(src, Normalized(targetPos - src), kNextWallRange, WallLayers());
    if (!hit)
        return false;
    // `mHit` stays untouched, so `LastHit` still describes the last ray of
    // `AttachedToWallRayCast`.
    if (_wallNormal)
        _wallNormal->SetValue(hit->normal);
    return true;
}

LayerMask WallDetection::WallLayers() const {
    return _wallLayerMask ? _wallLayerMask->Value() : LayerMask{};
}

Handle<SceneObject> WallDetection::Player() const {
    return _playerTransform ? _playerTransform->Value() : nullptr;
}

} // namespace varnel
