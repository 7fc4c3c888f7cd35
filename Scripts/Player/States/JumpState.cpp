/*
 * Covers both ends of a jump: the kick and stick-driven flight, then the landing, where the player
 * runs on while the camera turns to a direction stored on entry.
 */
#include "Scripts/Player/States/JumpState.h"

#include "Engine/Loop/Time.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Core/Utilities/CharacterRotator.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Player/Camera/CameraRigManager.h"

namespace varnel {
namespace {

/// The landing camera swings round smartly to where the player was heading.
constexpr float kLandingCameraTurn = 10;

} // namespace

VARNEL_REGISTER(JumpState)
VARNEL_REGISTER(LandingState)

void JumpState::OnEnter() {
    AerialState::OnEnter();
    // The kick adds to the vertical speed the body already has: entering at -2 with a force of 8
    // leaves 6.
    if (rb)
        rb->AddForce(kUp * ValueOf(_jumpUpForce), ForceMode::VelocityChange);
    AudioManager::Instance().PlayGruntSound();
}

void JumpState::HandleInput() {
    const Vec3 input = Utility::AsXZOnlyV3(ValueOf(_input));
    const float speed = ValueOf(_speed);
    // The vertical speed is carried over, so the kick and gravity keep their effect while the
    // stick replaces the horizontal part.
    rb->SetVelocity({input.x * speed, rb->Velocity().y, input.z * speed});
    CharacterRotator::LookTowardsDirection(*transform, input);
}

void LandingState::OnEnter() {
    StateBase::OnEnter();
    AudioManager::Instance().PlayGruntSound();
    // Stored once, so steering during the landing turns the player but not the camera's goal.
    m_lookDirection = Utility::AsXZOnlyV3(transform->Forward());
}

void LandingState::OnUpdate() {
    if (!rb)
        return;
    CharacterRotator::LookTowardsDirection(*transform, ValueOf(_directionInput));
    // There is no stick threshold here: forward speed is set even with the stick released.
    rb->SetVelocity(transform->Forward() * ValueOf(_movementSpeed));
    CameraRigManager::Instance().LookTowardsDirection(m_lookDirection, Time::Delta(), true, kLandingCameraTurn, {0, 0});
}

} // namespace varnel
