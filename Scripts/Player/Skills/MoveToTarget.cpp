/*
 * Moves one object onto another by interpolating from a stored start point; Setup must name both
 * before Start, which does nothing without a source.
 */
#include "Scripts/Player/Skills/MoveToTarget.h"

namespace varnel {

void MoveToTarget::Setup(Handle<SceneObject> source, Handle<SceneObject> target, bool lerp) {
    mSource = source;
    mTarget = target;
    isLerp = lerp;
}

void MoveToTarget::Start() {
    if (!mSource)
        return;
    mInitialPos = mSource->Position();
    mElapsedTime = 0;
    mMovingToTarget = true;
}

void MoveToTarget::Update(float deltaTime) {
    if (!mMovingToTarget)
        return;
    if (!mSource || !mTarget) {
        mMovingToTarget = false;
        return;
    }
    mElapsedTime += deltaTime;
    // A duration of zero or less lands on the first Update. With 2 seconds, 0.5 elapsed gives
    // 0.25, a quarter of the way to where the target is now.
    const float share = _lerpingDuration > 0 ? mElapsedTime / _lerpingDuration : 1;
    if (share >= 1) {
        mSource->SetPosition(mTarget->Position());
        mMovingToTarget = false;
        return;
    }
    mSource->SetPosition(Lerp(mInitialPos, mTarget->Position(), share));
}

} // namespace varnel
