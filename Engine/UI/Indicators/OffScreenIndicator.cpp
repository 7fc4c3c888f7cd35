/*
 * Keeps boxes over markers in view and arrows towards those outside it, once per presentation
 * phase while enabled. Follow first hides the indicators whose marker no longer counts, then Point
 * chooses a box, an arrow or nothing for the remaining markers. Take draws on two pools, in which
 * an indicator without a marker is free for reuse. Without a camera, everything is hidden.
 */
#include "Engine/UI/Indicators/OffScreenIndicator.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Canvas.h"

namespace varnel {
namespace {

// A null marker finds an idle indicator, since Hide clears the marker.
Indicator* FindShowing(std::span<const Handle<Indicator>> pool, const TargetMarker* marker) {
    const auto found =
        std::ranges::find_if(pool, [&](const auto& each) { return each && each->Marker().Get() == marker; });
    return found == pool.end() ? nullptr : found->Get();
}

void HideShowing(std::span<const Handle<Indicator>> pool, const TargetMarker& marker) {
    if (Indicator* indicator = FindShowing(pool, &marker))
        indicator->Hide();
}

/// What lies behind the camera is pointed at downwards, so that the arrow sweeps round as the player turns.
Vec2 DirectionOnScreen(Vec3 seenFromCamera) {
    // A marker at (1, 0, -5) gives (1, -5), mostly downwards. In front of the camera the depth
    // adds nothing.
    const Vec2 direction = Normalized(Vec2(seenFromCamera.x, seenFromCamera.y + std::min(seenFromCamera.z, 0.0f)));
    return direction == Vec2(0) ? Vec2(0, -1) : direction;
}

} // namespace

VARNEL_REGISTER(OffScreenIndicator)

void OffScreenIndicator::OnLoaded(ContentReader& reader) {
    reader.Defer([templates = std::array{boxTemplate, arrowTemplate}](ContentReader& later) {
        for (const Handle<Template>& each : templates)
            if (each && !each->Root().GetComponent<Indicator>())
                later.Error(fmt::format("{} has no Indicator on its root", each->Name()));
    });
}

// After the cameras have moved, or the indicators would trail a frame behind.
void OffScreenIndicator::OnEnable() {
    World::On(Phase::Presentation).Subscribe(this, &OffScreenIndicator::Follow);
}

void OffScreenIndicator::OnDisable() {
    World::On(Phase::Presentation).Unsubscribe(this);
}

bool OffScreenIndicator::Shows(Handle<TargetMarker> marker) const {
    return marker && marker->IsActiveAndEnabled() && marker->type == type;
}

void OffScreenIndicator::Follow() {
    const Handle<Camera> camera = Camera::Frontmost();
    // Runs before the markers are placed, so that indicators freed here can serve others in the
    // same frame.
    for (const Pool* pool : {&_boxes, &_arrows})
        for (const Handle<Indicator>& indicator : *pool)
            if (indicator && !(camera && Shows(indicator->Marker())))
                indicator->Hide();

    for (TargetMarker* marker : TargetMarker::All()) {
        if (!camera || !Shows(marker))
            continue;
        const Handle<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
        if (const std::optional<Placement> screen = canvas ? canvas->Place() : std::nullopt)
            Point(*marker, *camera, screen->size);
    }
}

void OffScreenIndicator::Point(TargetMarker& marker, const Camera& camera, Vec2 canvasSize) {
    const Vec3 position = marker.Owner().Position();
    const Vec3 viewport = camera.WorldToViewportPoint(position);
    // The depth is tested too, because a point behind the camera can also project into the unit
    // square.
    const bool isInView = viewport.z > 0 && Rect{{0, 0}, {1, 1}}.Contains(Vec2(viewport));
    const bool isBoxed = isInView && marker.needsBoxIndicator;
    const bool isArrowed = !isInView && marker.needsArrowIndicator;
    // A marker that crosses the edge of the screen must lose its old kind of indicator before it
    // gets the other.
    if (!isBoxed)
        HideShowing(_boxes, marker);
    if (!isArrowed)
        HideShowing(_arrows, marker);
    if (!isBoxed && !isArrowed)
        return;

    const Vec3 seen = camera.Owner().InverseTransformPoint(position);
    const Vec2 direction = DirectionOnScreen(seen);
    // Measured from the middle of the canvas. On 1000 by 800, a viewport point of (0.75, 0.5)
    // gives (250, 0); an arrow to the right with a reach of 0.9 stands at (450, 0).
    const Vec2 offset = (isInView ? Vec2(viewport) - 0.5f : direction * reach * 0.5f) * canvasSize;
    if (Indicator* indicator = isInView ? Take(_boxes, boxTemplate, marker) : Take(_arrows, arrowTemplate, marker))
        indicator->Show(marker, offset, direction, Length(seen));
}

// Prefers the marker's own indicator, then an idle one, then a new copy. Show must follow before
// the next call, as an idle indicator is claimed only when Show sets its marker. Returns null if a
// copy is needed but the template is absent or lacks an Indicator.
Indicator* OffScreenIndicator::Take(Pool& pool, Handle<Template> original, const TargetMarker& marker) {
    if (Indicator* showing = FindShowing(pool, &marker))
        return showing;
    if (Indicator* idle = FindShowing(pool, nullptr))
        return idle;
    if (!original || !original->Root().GetComponent<Indicator>())
        return nullptr;
    return pool.emplace_back(Instantiate(*original, Owner()).GetComponent<Indicator>()).Get();
}

} // namespace varnel
