/*
 * Moves one object along an arc, a step each frame, in a routine. Both ThrowObject forms stop the
 * running flight, check what they need and pass a fixed end to Begin, which starts Fly and keeps
 * its handle for StopThrow.
 */
#include "Scripts/Combat/Skills/ObjectThrower.h"

#include "Engine/Loop/Time.h"
#include "Engine/Loop/Waits.h"

namespace varnel {

VARNEL_REGISTER(ObjectThrower)

void ObjectThrower::ThrowObject(std::function<void()> onThrowComplete) {
    StopThrow();
    if (!objectToThrow || !targetPosition) {
        Log::Warning("Object to throw or target position is not set!");
        return;
    }
    Begin(targetPosition->Position(), std::move(onThrowComplete));
}

void ObjectThrower::ThrowObject(Vec3 customTargetPosition, std::function<void()> onThrowComplete) {
    StopThrow();
    if (!objectToThrow) {
        Log::Warning("Object to throw is not set!");
        return;
    }
    Begin(customTargetPosition, std::move(onThrowComplete));
}

void ObjectThrower::StopThrow() {
    if (currentThrowRoutine.IsRunning())
        currentThrowRoutine.Stop();
    currentThrowRoutine = {};
    isThrowInProgress = false;
}

void ObjectThrower::Begin(Vec3 end, std::function<void()> onThrowComplete) {
    currentThrowRoutine = StartRoutine(Fly(end, std::move(onThrowComplete)));
}

Routine ObjectThrower::Fly(Vec3 end, std::function<void()> onThrowComplete) {
    isThrowInProgress = true;
    const Vec3 start = objectToThrow->Position();
    // With both ends at height 0, an offset of 2 and a curve value of 0.5 at the middle, the
    // control point is at height 1 and the arc itself peaks at 0.5.
    const Vec3 control = (start + end) * 0.5f + kUp * (verticalOffset * throwCurve.Evaluate(0.5f));
    for (float elapsed = 0; elapsed < throwDuration; elapsed += Time::Delta()) {
        const float t = std::clamp(throwCurve.Evaluate(elapsed / throwDuration), 0.0f, 1.0f);
        objectToThrow->SetPosition(glm::mix(glm::mix(start, control, t), glm::mix(control, end, t), t));
        co_await NextFrame();
        // An object destroyed in flight ends the throw without its callback.
        if (!objectToThrow) {
            currentThrowRoutine = {};
            isThrowInProgress = false;
            co_return;
        }
    }
    // The last step may fall short of the end; a duration of 0 skips the loop and lands here at
    // once.
    objectToThrow->SetPosition(end);
    // Reset before the callback, so that a new throw started from it keeps its own handle and
    // flag.
    currentThrowRoutine = {};
    isThrowInProgress = false;
    if (onThrowComplete)
        onThrowComplete();
}

} // namespace varnel
