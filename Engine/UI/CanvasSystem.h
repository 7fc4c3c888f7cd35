#pragma once

#include "Engine/Loop/World.h"
#include "Engine/UI/Canvas.h"

namespace varnel {

/// Lays out the enabled canvases and answers what is where. Reach it through Canvases().
class CanvasSystem : public Object {
public:
    /// Places every running widget and returns them from back to front. Valid until objects change.
    std::span<Widget* const> Layout();

    /// The frontmost widget that stops a pointer at that screen point.
    [[nodiscard]] Handle<Widget> HitTest(Vec2 screenPoint);
    /// The same against the last layout.
    [[nodiscard]] Handle<Widget> PlacedAt(Vec2 screenPoint) const;

private:
    friend class Canvas;

    void SortCanvases();
    void PlaceObject(const SceneObject& object, Placement placement);
    void PlaceChild(const SceneObject& child, const Rect& rect, Placement placement);

    std::vector<Canvas*> _canvases;
    std::vector<Widget*> _widgets;
};

[[nodiscard]] inline CanvasSystem& Canvases() {
    return Service<CanvasSystem>();
}

} // namespace varnel
