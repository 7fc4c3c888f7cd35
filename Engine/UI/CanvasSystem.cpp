/*
 * Walks the canvases in sortOrder and their objects depth first, giving each running widget its
 * Placement and listing it. Parents come before their children and lower canvases before higher
 * ones, so the list runs from back to front and hit tests read it backwards. A placement is passed
 * down by value: what a widget changes in Affect reaches its descendants but not its siblings.
 * PlacedAt relies on the last Layout, while HitTest makes a new one.
 */
#include "Engine/UI/CanvasSystem.h"

#include "Engine/UI/Layout/LayoutGroup.h"

namespace varnel {

std::span<Widget* const> CanvasSystem::Layout() {
    _widgets.clear();
    SortCanvases();
    for (const Canvas* canvas : _canvases)
        if (const std::optional<Placement> placement = canvas->Place())
            PlaceObject(canvas->Owner(), *placement);
    return _widgets;
}

Handle<Widget> CanvasSystem::HitTest(Vec2 screenPoint) {
    Layout();
    return PlacedAt(screenPoint);
}

Handle<Widget> CanvasSystem::PlacedAt(Vec2 screenPoint) const {
    for (Widget* widget : _widgets | std::views::reverse)
        if (widget->BlocksPointers() && widget->Placed().takesPointers && widget->Placed().Contains(screenPoint))
            return widget;
    return nullptr;
}

// An insertion sort: it is stable, allocates nothing, and the list is nearly always in order.
void CanvasSystem::SortCanvases() {
    // Moves each canvas behind the last one of equal or lower order before it. Orders 0, 5, -1
    // become -1, 0, 5.
    for (auto next = _canvases.begin(); next != _canvases.end(); ++next)
        std::rotate(std::ranges::upper_bound(_canvases.begin(), next, (*next)->sortOrder, {}, &Canvas::sortOrder), next,
                    next + 1);
}

void CanvasSystem::PlaceObject(const SceneObject& object, Placement placement) {
    const std::size_t first = _widgets.size();
    LayoutGroup* group = nullptr;
    for (const auto& component : object.Components())
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->IsActiveAndEnabled()) {
            widget->Affect(placement);
            _widgets.push_back(widget);
            group = group ? group : dynamic_cast<LayoutGroup*>(widget);
        }
    // A second pass, because a later component's Affect may still change the placement, and all
    // widgets of an object share the final one.
    for (Widget* widget : std::span(_widgets).subspan(first))
        widget->_placed = placement;

    // Only the first running LayoutGroup on the object arranges its children. Its slots must
    // follow the order of Children(), since only the front slot is compared; children without a
    // slot are placed by their own RectTransform.
    std::span<const LayoutGroup::Slot> slots = group ? group->Arrange(placement.size) : std::span<LayoutGroup::Slot>();
    for (const auto& child : object.Children()) {
        if (!slots.empty() && slots.front().child == child.get()) {
            PlaceChild(*child, slots.front().rect, placement);
            slots = slots.subspan(1);
        } else if (child->IsActiveSelf() && !child->IsBeingDestroyed()) {
            PlaceChild(*child, RectTransform::Arrange(*child, placement.size), placement);
        }
    }
}

void CanvasSystem::PlaceChild(const SceneObject& child, const Rect& rect, Placement placement) {
    if (child.GetComponent<Canvas>())
        return; // It has a turn of its own.
    const Transform& local = child.LocalTransform();
    // Must come before the size and axes change, as ToScreen has to work in the parent's placement
    // here.
    placement.origin = placement.ToScreen(rect.min + Vec2(local.position));
    placement.size = rect.size;
    if (local.scale != kOne || local.rotation != kIdentity) {
        const Handle<RectTransform> own = child.GetComponent<RectTransform>();
        // Only the turn within the canvas plane counts. If right ends up at (0, 1), atan2(1, 0)
        // gives 90 degrees.
        const Vec3 turnedRight = local.rotation * kRight;
        placement.Turn(rect.size * PointOf(own ? own->pivot : Anchor::Center), Vec2(local.scale),
                       Degrees(std::atan2(turnedRight.y, turnedRight.x)));
    }
    PlaceObject(child, placement);
}

} // namespace varnel
