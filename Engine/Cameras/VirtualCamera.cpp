/*
 * Moves and turns a virtual camera for the frame, keeps the shared list of enabled cameras, and
 * works out the point to aim at, which may be a group's centre.
 */
#include "Engine/Cameras/VirtualCamera.h"

#include "Engine/Cameras/Spline.h"
#include "Engine/Loop/World.h"

namespace varnel {

VARNEL_REGISTER(VirtualCamera)
VARNEL_REGISTER(TargetGroup)

void VirtualCamera::Compose() {
    if (const Handle<SplineDolly> dolly = GetComponent<SplineDolly>(); dolly && dolly->IsEnabled())
        dolly->Place();
    // Comes after the dolly has moved the object, so that the turn is reckoned from this frame's
    // place.
    if (const std::optional<Vec3> aim = AimPoint())
        Owner().LookAt(*aim);
}

void VirtualCamera::OnEnable() {
    Service<RunningVirtualCameras>().cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Service<RunningVirtualCameras>().cameras, this);
}

std::optional<Vec3> VirtualCamera::AimPoint() const {
    if (!lookAt)
        return std::nullopt;
    const Handle<TargetGroup> group = lookAt->GetComponent<TargetGroup>();
    return (group ? group->Center() : lookAt->Position()) + lookAtOffset;
}

Vec3 TargetGroup::Center() const {
    Vec3 sum = kZero;
    float totalWeight = 0;
    for (const Member& member : members) {
        // Weights of zero or less are left out, so they cannot cancel the total. Weight 1 at x = 0
        // and weight 3 at x = 8 give 24 / 4 = 6.
        if (member.target && member.weight > 0) {
            sum += member.target->Position() * member.weight;
            totalWeight += member.weight;
        }
    }
    return totalWeight > 0 ? sum / totalWeight : Owner().Position();
}

} // namespace varnel
