/*
 * Fills in and switches on the element for one marker, or switches it off and clears its marker,
 * which frees it for another.
 */
#include "Engine/UI/Indicators/Indicator.h"

namespace varnel {

VARNEL_REGISTER(Indicator)

void Indicator::Show(TargetMarker& marker, Vec2 offset, Vec2 direction, float distance) {
    _marker = marker;
    Owner().SetLocalPosition(Vec3(offset, 0));
    if (tinted)
        tinted->color = marker.color;
    // The angle counts from pointing right, the way the pointer is drawn.
    if (pointer)
        pointer->SetLocalRotation(AngleAxis(Degrees(std::atan2(direction.y, direction.x)), kForward));
    if (distanceText)
        distanceText->SetText(marker.needsDistanceText ? fmt::format("{:.0f} m", distance) : "");
    Owner().SetActive(true);
}

void Indicator::Hide() {
    _marker = nullptr;
    Owner().SetActive(false);
}

} // namespace varnel
