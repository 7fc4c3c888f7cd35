#pragma once

#include "Engine/UI/Controls/PointerHandler.h"

namespace varnel {

/// A window on `content`, a child that is anchored to its TopEdge (or LeftEdge, to scroll sideways) and may be longer.
/// It follows a finger, coasts on real time and answers the wheel.
class ScrollView : public PointerHandler {
public:
    Handle<SceneObject> content;
    bool isHorizontal = false;

    [[nodiscard]] bool CanScroll() const { return Range() > 0; }
    /// Canvas units towards the content's end.
    void ScrollBy(float distance);
    /// Scrolls no further than it takes to show a widget of the content.
    void Reveal(const Widget& widget);

    void Affect(Placement& placement) const override { ClipRect::ClipToSelf(placement); }
    void OnPointerDown(Vec2 point) override;
    void OnPointerDrag(Vec2 point) override;
    void OnPointerUp(bool) override { _heldAt.reset(); }
    [[nodiscard]] bool KeepsDrags() const override { return true; }

private:
    void Update() override;
    [[nodiscard]] float Range() const;
    /// How far a screen point lies towards the content's end, in canvas units.
    [[nodiscard]] float Along(Vec2 point) const;

    float _scrolled = 0;
    float _speed = 0;
    float _draggedThisFrame = 0;
    std::optional<Vec2> _heldAt;

    VARNEL_CLASS(ScrollView, PointerHandler, content, isHorizontal)
};

} // namespace varnel
