/*
 * Keeps one offset between zero and the content's excess length, and ScrollBy clamps it for drags,
 * wheel, Reveal and coasting alike. Update turns each frame's dragged distance into a speed, which
 * carries on after the release.
 */
#include "Engine/UI/Controls/ScrollView.h"

#include "Engine/Loop/Time.h"
#include "Engine/UI/Layout/RectTransform.h"

namespace varnel {
namespace {

constexpr float kFriction = 4;
constexpr float kSpeedSmoothing = 20;
constexpr float kRestingSpeed = 5;

} // namespace

VARNEL_REGISTER(ScrollView)

float ScrollView::Range() const {
    if (!content)
        return 0;
    const Vec2 excess = RectTransform::Measure(*content, isHorizontal ? kUnlimited : Placed().size.x) - Placed().size;
    return std::max(isHorizontal ? excess.x : excess.y, 0.0f);
}

float ScrollView::Along(Vec2 point) const {
    const Vec2 local = Placed().ToLocal(point).value_or(Vec2(0));
    // Local y grows upwards: in a view 600 high, a y of 450 lies 150 along.
    return isHorizontal ? local.x : Placed().size.y - local.y;
}

void ScrollView::ScrollBy(float distance) {
    _scrolled = Clamp(_scrolled + distance, 0, Range());
    if (content)
        content->SetLocalPosition(isHorizontal ? Vec3(-_scrolled, 0, 0) : Vec3(0, _scrolled, 0));
}

void ScrollView::Reveal(const Widget& widget) {
    const int axis = isHorizontal ? 0 : 1;
    const float center = Along(widget.Placed().Center());
    const float reach = widget.Placed().size[axis] / 2;
    // Zero if it already shows. In a view of 600, a widget 100 long centred at 630 is clamped to
    // 550, so it scrolls 80.
    ScrollBy(center - Clamp(center, reach, Placed().size[axis] - reach));
}

void ScrollView::OnPointerDown(Vec2 point) {
    _heldAt = point;
    _speed = 0;
}

void ScrollView::OnPointerDrag(Vec2 point) {
    if (!_heldAt)
        return;
    const float distance = Along(*std::exchange(_heldAt, point)) - Along(point);
    _draggedThisFrame += distance;
    ScrollBy(distance);
}

void ScrollView::Update() {
    const float delta = Time::RealDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_heldAt && delta > 0) {
        // A finger resting before it lifts adds zeros here, so the speed fades and little coasting
        // is left.
        _speed = Lerp(_speed, dragged / delta, kSpeedSmoothing * delta);
    } else if (std::abs(_speed) > kRestingSpeed) {
        ScrollBy(_speed * delta);
        _speed *= std::exp(-kFriction * delta);
    } else if (_scrolled > 0) {
        ScrollBy(0); // The content may have become shorter.
    }
}

} // namespace varnel
