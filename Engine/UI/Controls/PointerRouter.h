#pragma once

#include "Engine/Input/Touchscreen.h"
#include "Engine/Loop/World.h"
#include "Engine/UI/Controls/PointerHandler.h"

namespace varnel {

/// Hands each touch to the widget that it began on, during the Input phase. Reach it through Pointers().
class PointerRouter : public Object {
public:
    PointerRouter();

    /// Whether the interface took that touch, so that the game should leave it alone. Holds through its last frame.
    [[nodiscard]] bool BeganOnControl(int touchId) const;

private:
    struct Finger {
        int id;
        Vec2 beganAt;
        /// Absent when the finger only rests on something that blocks it.
        Handle<SceneObject> holder;
        bool isLifted = false;
    };

    void Route();
    void Begin(const Touch& touch);
    void Follow(Finger& finger, const Touch& touch);
    void Grab(Finger& finger, SceneObject& object, Vec2 point);
    void HandOverToScrollView(Finger& finger, Vec2 point);
    void TurnWheel();

    std::vector<Finger> _fingers;
};

[[nodiscard]] inline PointerRouter& Pointers() {
    return Service<PointerRouter>();
}

} // namespace varnel
