#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Scene/SceneObject.h"

#include <functional>

namespace varnel {

/// Throws an object along an arc to a point: a quadratic curve through a control point `verticalOffset` metres
/// (times the curve at its middle) above the midpoint, over `throwDuration` seconds of game time. One flight at a
/// time: a new throw cancels the running one without calling it back. The end is fixed when the flight starts.
class ObjectThrower : public Component {
public:
    /// Flies to `targetPosition`; warns and does nothing without an object or a target.
    void ThrowObject(std::function<void()> onThrowComplete = {});
    /// Warns and does nothing without an object.
    void ThrowObject(Vec3 customTargetPosition, std::function<void()> onThrowComplete = {});
    /// Leaves the object where it is, without the callback.
    void StopThrow();
    [[nodiscard]] bool IsThrowInProgress() const { return isThrowInProgress; }

    Handle<SceneObject> objectToThrow;
    Handle<SceneObject> targetPosition;
    float throwDuration = 1;
    /// Maps the flight's share of time to its share of the arc.
    Curve throwCurve = Curve::EaseInOut(0, 0, 1, 1);
    /// Metres.
    float verticalOffset = 2;

private:
    void Begin(Vec3 end, std::function<void()> onThrowComplete);
    Routine Fly(Vec3 end, std::function<void()> onThrowComplete);

    RoutineHandle currentThrowRoutine;
    bool isThrowInProgress = false;

    VARNEL_CLASS(ObjectThrower, Component, objectToThrow, targetPosition, throwDuration, throwCurve, verticalOffset)
};

} // namespace varnel
