/*
 * Does the geometry of placements: converting points, finding bounds and turning, all through the
 * `origin`, `right` and `up` vectors. CanvasGroup and ClipRect use it to narrow what a placement
 * shows and accepts.
 */
#include "Engine/UI/Widget.h"

namespace varnel {
namespace {

constexpr float kFaintestAlpha = 0.004f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Rectangles that don't meet give size 0, not a negative one.
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0))};
}

} // namespace

VARNEL_REGISTER(Widget)
VARNEL_REGISTER(CanvasGroup)
VARNEL_REGISTER(ClipRect)

std::optional<Vec2> Placement::ToLocal(Vec2 screenPoint) const {
    const float area = Cross(right, up);
    if (area == 0)
        return std::nullopt;
    // Solves for the two axis shares. With origin (10, 10) and axes (2, 0) and (0, 2), screen
    // point (30, 20) becomes (10, 5).
    return Vec2(Cross(screenPoint - origin, up), Cross(right, screenPoint - origin)) / area;
}

bool Placement::Contains(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ToLocal(screenPoint);
    return local && clip.Contains(screenPoint) && Rect{{0, 0}, size}.Contains(*local);
}

Rect Placement::ScreenBounds() const {
    // A 100 by 50 object turned 90 degrees gets an extent of 50 by 100.
    const Vec2 extent = glm::abs(right * size.x) + glm::abs(up * size.y);
    return {Center() - extent * 0.5f, extent};
}

bool Placement::IsVisible() const {
    const Vec2 shown = Overlap(clip, ScreenBounds()).size;
    return tint.a > kFaintestAlpha && shown.x > 0 && shown.y > 0;
}

void Placement::Turn(Vec2 pivot, Vec2 scale, float degrees) {
    const Vec2 fixedPoint = ToScreen(pivot);
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    // Kept apart because `up` still needs the old `right`.
    const Vec2 turnedRight = right * cosine + up * sine;
    up = (up * cosine - right * sine) * scale.y;
    right = turnedRight * scale.x;
    // Shifts the origin so the pivot stays where it was on the screen.
    origin += fixedPoint - ToScreen(pivot);
}

void CanvasGroup::Affect(Placement& placement) const {
    placement.tint.a *= Clamp01(alpha);
    // Once false, a nested group can't turn it back on.
    placement.takesPointers &= takesPointers;
}

void ClipRect::ClipToSelf(Placement& placement) {
    // Clips to the upright bounds, even when the object is turned.
    placement.clip = Overlap(placement.clip, placement.ScreenBounds());
}

} // namespace varnel
