#pragma once

#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// Carries an object in a straight line onto another over a fixed time, for a skill that closes in on its target.
/// Its owner calls Update every frame; the line ends at the target's present position, so a moving target is met.
class MoveToTarget {
public:
    /// `isLerp` is kept for the owner; the way is always a straight line.
    void Setup(Handle<SceneObject> source, Handle<SceneObject> target, bool isLerp);
    /// Sets off from where the source is now.
    void Start();
    /// One frame of `deltaTime` game seconds. At the end the source is put on the target and stops; with the
    /// source or the target gone it stops where it is.
    void Update(float deltaTime);
    void Exit() { mMovingToTarget = false; }

    [[nodiscard]] bool IsMoving() const { return mMovingToTarget; }

    /// Seconds from the start to the target.
    float _lerpingDuration = 1;
    bool isLerp = true;

private:
    Handle<SceneObject> mSource;
    Handle<SceneObject> mTarget;
    bool mMovingToTarget = false;
    float mElapsedTime = 0;
    Vec3 mInitialPos = kZero;
};

} // namespace varnel
