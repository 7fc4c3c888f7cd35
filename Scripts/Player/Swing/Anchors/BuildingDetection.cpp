/*
 * Gathers building colliders around the player and the colliders on either side of a point with
 * physics queries, and keeps the latest result in the asset for reading afterwards.
 */
#include "Scripts/Player/Swing/Anchors/BuildingDetection.h"

#include "Engine/Physics/Physics.h"

namespace varnel {

VARNEL_REGISTER(BuildingDetection)
VARNEL_REGISTER(WebAttachPointDetection)

namespace {

Handle<SceneObject> PlayerOf(const Handle<TransformVariable>& variable) {
    return variable ? variable->Value() : nullptr;
}

// Without a mask variable the queries hit every layer.
LayerMask MaskOf(const Handle<LayerMaskVariable>& variable) {
    return variable ? variable->Value() : LayerMask::All();
}

} // namespace

void BuildingDetection::PlayerDetectBuildings() {
    if (const Handle<SceneObject> player = PlayerOf(_playerTransform))
        DetectBuildings(player->Position());
}

int BuildingDetection::DetectBuildings(Vec3 position) {
    // The first empty slot is taken as the end of the last result. Without this clearing, a search
    // that finds fewer buildings would leave old ones behind the new.
    for (Handle<Collider>& building : _buildings) {
        if (!building)
            break;
        building = nullptr;
    }
    return Physics::OverlapSphere(position, _detectionRadius, _buildings, MaskOf(_layerMaskVariable),
                                  Triggers::Include);
}

bool WebAttachPointDetection::PlayerFindPoint() {
    const Handle<SceneObject> player = PlayerOf(_playerTransform);
    // With the player or the point missing, the earlier hits stay as they were.
    if (player && _point)
        FindPerpendicular(_point->Value(), player->Right(), _raycastDistance);
    return true;
}

void WebAttachPointDetection::FindPerpendicular(Vec3 point, Vec3 right, float distance) {
    const auto cast = [&](Vec3 direction) -> Handle<Collider> {
        const std::optional<RaycastHit> hit =
            Physics::SphereCast(point, _sphereCastRadius, direction, distance, MaskOf(_layerMask), Triggers::Include);
        return hit ? hit->collider : nullptr;
    };
    // A miss stores null, so neither side keeps a stale collider.
    rightPerpendicularHit = cast(right);
    leftPerpendicularHit = cast(-right);
}

} // namespace varnel
