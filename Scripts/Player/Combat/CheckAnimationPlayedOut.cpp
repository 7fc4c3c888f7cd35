/*
 * Looks up the animation component and its current state afresh on each check; a missing component
 * passes just as a missing state does.
 */
#include "Scripts/Player/Combat/CheckAnimationPlayedOut.h"

#include "Engine/Animation/AnimationComponent.h"

namespace varnel {

VARNEL_REGISTER(CheckAnimationPlayedOut)

bool CheckAnimationPlayedOut::OnCheck() {
    const Handle<AnimationComponent> animation = Owner().GetComponent<AnimationComponent>();
    const Handle<AnimationState> state = animation ? animation->CurrentState() : nullptr;
    return !state || state->NormalizedTime() >= 1;
}

} // namespace varnel
