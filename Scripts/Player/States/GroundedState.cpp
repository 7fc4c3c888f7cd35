#include "Scripts/Player/States/GroundedState.h"

#include "Scripts/Core/Utilities/CharacterRotator.h"

namespace varnel {

VARNEL_REGISTER(GroundedState)

void GroundedState::OnUpdate() {
    const float magnitude = ValueOf(_directionInputMagnitude);
    BlendAnimation(magnitude);
    Move(magnitude);
}

void GroundedState::BlendAnimation(float magnitude) const {
    if (mAnimationState && mAnimationState->Kind() == AnimationKind::LinearMixer)
        mAnimationState->SetParameter(magnitude);
}

void GroundedState::Move(float magnitude) const {
    if (!rb)
        return;
    if (magnitude > kInputThreshold) {
        CharacterRotator::LookTowardsDirection(*transform, ValueOf(_directionInput));
        rb->SetVelocity(transform->Forward() * ValueOf(_movementSpeed));
    } else if (!rb->IsKinematic()) {
        rb->SetVelocity(kZero);
    }
}

} // namespace varnel
