#include "Scripts/Player/Swing/AerialState.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Core/Utilities/CharacterRotator.h"
#include "Scripts/Core/Utilities/PhysicsUtility.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/GameConfiguration.h"

namespace varnel {

VARNEL_REGISTER(AerialState)

void AerialState::OnEnter() {
    StateBase::OnEnter();
    m_startTime = Time::Now();
}

void AerialState::OnFixedUpdate() {
    if (!rb)
        return;
    ApplyDrag();
    PhysicsUtility::ClampSpeed(*rb);
    HandleInput();
}

void AerialState::ApplyDrag() {
    const GameConfiguration& tuning = GameConfiguration::Instance();
    const Vec3 velocity = rb->Velocity();
    const Vec3 horizontal = Utility::AsXZOnlyV3(velocity);
    if (!AirResistance() || Time::Now() - m_startTime <= _airResistenceDelay ||
        Length(horizontal) <= tuning.AerialMinimumSpeedToActivateAirResistance)
        return;
    rb->SetVelocity(velocity - horizontal * (tuning.AerialLinearDragCoefficient * Time::Delta()));
}

void AerialState::HandleInput() {
    const Handle<BoolVariable> detected = _inputDetected.Get();
    const Handle<Vector3Variable> inputVariable = _input.Get();
    const Vec3 horizontalVelocity = Utility::AsXZOnlyV3(rb->Velocity());
    if (detected && detected->Value() && inputVariable) {
        Vec3 input = Utility::AsXZOnlyV3(inputVariable->Value());
        if (HasDirection(input) && HasDirection(horizontalVelocity)) {
            if (Dot(input, horizontalVelocity) < 0) {
                // More than a right angle away: ask for the perpendicular of the motion on the input's side instead,
                // so that steering never asks for a reversal.
                const Vec3 motion = Normalized(horizontalVelocity);
                const Vec3 perpendicular{motion.z, 0, -motion.x};
                input = (Dot(perpendicular, input) >= 0 ? perpendicular : -perpendicular) * Length(input);
            }
        }
        PhysicsUtility::SmoothChangeVelocityByRotating(
            *rb, input, GameConfiguration::Instance().hoveringSmoothRotatingSpeed * Time::Delta());
    }
    CharacterRotator::LerpLookTowardsDirection(*transform, Utility::AsXZOnlyV3(rb->Velocity()));
}

} // namespace varnel
