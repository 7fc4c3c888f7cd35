/*
 * Turns touches into down, drag and up calls on the object under them. Route runs when the input
 * announces its touches: Begin hit-tests a new one once, Grab records the object as the holder,
 * and Follow sends later moves there wherever the finger goes. A finger without a holder stays
 * listed until it lifts, so BeganOnControl still answers for it.
 */
#include "Engine/UI/Controls/PointerRouter.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/Controls/ScrollView.h"

namespace varnel {
namespace {

/// In canvas units.
constexpr float kDragThreshold = 14;
constexpr float kWheelStep = 70;

/// A handler may destroy its object, or add components to it.
template <class Call>
void ForEachHandler(Handle<SceneObject> object, Call call) {
    // Size and handle are read again each round, so the loop survives a list that grows or an
    // object that is gone.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i)
        if (auto* handler = dynamic_cast<PointerHandler*>(object->Components()[i].get()))
            RunGuarded(*handler, [&] { call(*handler); });
}

void Release(Handle<SceneObject>& holder, bool isClick) {
    // The holder is emptied before any handler runs, so no second release can follow. Disabled
    // handlers hear it too, but never as a click.
    ForEachHandler(std::exchange(holder, nullptr),
                   [&](PointerHandler& handler) { handler.OnPointerUp(isClick && handler.IsActiveAndEnabled()); });
}

bool IsOver(const SceneObject& object, Vec2 point) {
    const Handle<Widget> hit = Canvases().HitTest(point);
    return hit && &hit->Owner() == &object;
}

} // namespace

VARNEL_REGISTER(PointerHandler)

PointerRouter::PointerRouter() {
    Input().OnTouchesReady.Subscribe(this, &PointerRouter::Route);
}

bool PointerRouter::BeganOnControl(int touchId) const {
    return std::ranges::find(_fingers, touchId, &Finger::id) != _fingers.end();
}

void PointerRouter::Route() {
    // Erased a frame late, so that BeganOnControl still holds in the frame of the lift.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.isLifted; });
    for (const Touch& touch : Input().Touches()) {
        const auto finger = std::ranges::find(_fingers, touch.id, &Finger::id);
        if (finger != _fingers.end())
            Follow(*finger, touch);
        else if (touch.phase == TouchPhase::Began)
            Begin(touch);
    }
    if (Input().ScrollDelta() != 0)
        TurnWheel();
}

void PointerRouter::Begin(const Touch& touch) {
    if (const Handle<Widget> hit = Canvases().HitTest(touch.position))
        Grab(_fingers.emplace_back(touch.id, touch.position), hit->Owner(), touch.position);
}

void PointerRouter::Grab(Finger& finger, SceneObject& object, Vec2 point) {
    // A second finger on a held object gets no holder, and so sends it nothing. This finger's own
    // holder is empty here.
    if (std::ranges::any_of(_fingers, [&](const Finger& other) { return other.holder.Get() == &object; }))
        return;
    finger.holder = object;
    ForEachHandler(object, [&](PointerHandler& handler) {
        if (handler.IsActiveAndEnabled())
            handler.OnPointerDown(point);
    });
}

void PointerRouter::Follow(Finger& finger, const Touch& touch) {
    // Set before the early returns, so that fingers without a holder are erased as well.
    finger.isLifted = touch.IsLifted();
    if (!finger.holder)
        return;
    if (!finger.holder->IsActiveInHierarchy())
        return Release(finger.holder, false);
    if (touch.delta != Vec2(0)) {
        HandOverToScrollView(finger, touch.position);
        ForEachHandler(finger.holder, [&](PointerHandler& handler) {
            if (handler.IsActiveAndEnabled())
                handler.OnPointerDrag(touch.position);
        });
    }
    // The holder is tested again because a drag handler or the handover may have emptied it. A
    // cancelled touch is no click.
    if (finger.isLifted && finger.holder)
        Release(finger.holder, touch.phase == TouchPhase::Ended && IsOver(*finger.holder, touch.position));
}

void PointerRouter::HandOverToScrollView(Finger& finger, Vec2 point) {
    const Handle<PointerHandler> handler = finger.holder->GetComponent<PointerHandler>();
    if (handler && handler->KeepsDrags())
        return;
    const Handle<ScrollView> view = finger.holder->GetComponentInParent<ScrollView>();
    // The threshold is scaled to screen pixels: at a resolution of 2, 14 units are 28 pixels from
    // where the finger began.
    if (!view || !view->CanScroll() || Distance(point, finger.beganAt) < kDragThreshold * view->Placed().resolution)
        return;
    Release(finger.holder, false);
    // Grabbing at the starting point lets the drag that follows in Follow cover the whole
    // distance, threshold included.
    if (view)
        Grab(finger, view->Owner(), finger.beganAt);
}

void PointerRouter::TurnWheel() {
    const Handle<Widget> hit = Canvases().HitTest(Input().MousePosition());
    if (const Handle<ScrollView> view = hit ? hit->Owner().GetComponentInParent<ScrollView>() : nullptr)
        view->ScrollBy(-Input().ScrollDelta() * kWheelStep);
}

} // namespace varnel
