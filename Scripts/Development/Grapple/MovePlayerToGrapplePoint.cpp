/*
 * Sets the player's position to that of the grapple point, then asks the shared detector asset for
 * a dash to the same object; without a detector the player is still moved.
 */
#include "Scripts/Development/Grapple/MovePlayerToGrapplePoint.h"

#include "Scripts/Player/Traversal/GrapplePoint.h"
#include "Scripts/Player/Traversal/GrapplePointDetectorSO.h"

namespace varnel {

VARNEL_REGISTER(MovePlayerToGrapplePoint)

void MovePlayerToGrapplePoint::Move() {
    const Handle<SceneObject> player = _player ? _player->Value() : nullptr;
    if (!player || !_grapplePoint)
        return;
    player->SetPosition(_grapplePoint->Owner().Position());
    if (const Handle<GrapplePointDetectorSO> detector = GrapplePointDetectorSO::Instance())
        detector->PlayDash(_grapplePoint->Owner());
}

} // namespace varnel
