/*
 * Keeps the list of enabled canvases up to date and works out where a canvas lies on the screen. A
 * canvas adds itself to CanvasSystem when enabled and leaves when disabled; the system later asks
 * Place for the placement from which its widgets are laid out. A screen canvas fills the screen,
 * while a world canvas follows a point seen by the frontmost camera.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Loop/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/Controls/FocusNavigator.h"
#include "Engine/UI/Controls/PointerRouter.h"
#include "Engine/UI/Drawing/CanvasPainter.h"

namespace varnel {
namespace {

/// World canvases fade out over the last of their range.
constexpr float kFadeShare = 0.15f;

// The tighter axis decides. A 1600 by 720 screen against 1280 by 720 gives min(1.25, 1) = 1, so
// the canvas becomes 1600 units wide. The lower bound of 1 prevents division by zero.
float FittingScale(Vec2 referenceSize) {
    const Vec2 scale = Screen().Size() / glm::max(referenceSize, Vec2(1));
    return std::min(scale.x, scale.y);
}

Placement Upright(Vec2 center, Vec2 size, float scale, float resolution) {
    return {.size = size,
            .origin = center - size * (scale / 2),
            .right = {scale, 0},
            .up = {0, scale},
            .clip = {{0, 0}, Screen().Size()},
            .resolution = resolution};
}

} // namespace

VARNEL_REGISTER(Canvas)
VARNEL_REGISTER(WorldCanvas)

void Canvas::OnEnable() {
    Canvases()._canvases.push_back(this);
    // These work by themselves, and are wanted from the first canvas on.
    Service<PointerRouter>();
    Service<FocusNavigator>();
    Service<CanvasPainter>();
}

void Canvas::OnDisable() {
    // The list holds bare pointers, so a canvas must not stay in it.
    std::erase(Canvases()._canvases, this);
}

std::optional<Placement> Canvas::Place() const {
    const float scale = FittingScale(referenceSize);
    if (scale <= 0)
        return std::nullopt;
    return Upright(Screen().Size() * 0.5f, Screen().Size() / scale, scale, scale);
}

std::optional<Placement> WorldCanvas::Place() const {
    const Handle<Camera> camera = Camera::Frontmost();
    const Vec3 point = camera ? camera->WorldToScreenPoint(Owner().Position()) : kZero;
    // Without a camera the point is kZero, so this also guards the use of camera below.
    if (point.z <= 0 || point.z >= maxDistance)
        return std::nullopt;
    const float screenScale = FittingScale(kReferenceSize);
    // The picture's height in metres at that depth is 2 * HalfExtents().y * z. With 0.5 at depth
    // 10 that is 10 metres, or 108 pixels a metre on 1080 rows.
    const float pixelsPerMetre = Screen().Size().y / (2 * camera->HalfExtents().y * point.z);
    const float scale = Clamp(pixelsPerMetre * metresPerUnit, minScale * screenScale, maxScale * screenScale);
    Placement placement = Upright(Vec2(point), referenceSize, scale, screenScale);
    // With a maxDistance of 40 the fade takes the last 6, so at 37 half is left.
    placement.tint.a = Progress(maxDistance - point.z, maxDistance * kFadeShare);
    placement.takesPointers = false;
    return placement;
}

} // namespace varnel
