/*
 * Runs a glide by changing one rigidbody's velocity in stages every frame. Play lets the base
 * fetch the body, then arms the lift and the speed-up, which switch themselves off and stay off
 * until the next Play. OnUpdate samples the horizontal velocity once, for steering and speed-up to
 * share, and applies the speed cap after all the stages. Exit hands gravity back through the base
 * and turns off the speed effect and the listed objects.
 */
#include "Scripts/Player/Skills/GlidingSkillData.h"

#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Utilities/CharacterRotator.h"
#include "Scripts/Core/Utilities/PhysicsUtility.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Player/Camera/CameraRigManager.h"

namespace varnel {
namespace {

/// Below half a metre a second the stick gives a start push instead of steering.
constexpr float kNearlyStillSquaredSpeed = 0.25f;
constexpr float kStartPush = 1000;
constexpr float kTurnTowardsSquaredSpeed = 0.1f;
constexpr float kSteerByTurningAngle = 90;

} // namespace

VARNEL_REGISTER(GlidingSkillData)

void GlidingSkillData::Play(SceneObject& source, Handle<SceneObject> targetToAttack) {
    SwingSkillData::Play(source, targetToAttack);
    playerTransform = source;
    if (gliderController)
        gliderController->SetGlidingForce();
    initialHeight = source.Position().y;
    speedUpTime = 0;
    increasingHeight = true;

    const Handle<AnimationState> state = State();
    // A state of any other kind is dropped here, so OnUpdate leaves the pose alone; the glide
    // itself runs on.
    m_linearMixerState = state && state->Kind() == AnimationKind::LinearMixer ? state : nullptr;
    if (m_linearMixerState)
        Log::Info("m_linearMixerState detected");
    else
        Log::Error("m_linearMixerState is NULL");
    initialXZSqrMag = m_rb ? SquaredLength(Utility::AsXZOnlyV3(m_rb->Velocity())) : 0;

    CameraRigManager& rig = CameraRigManager::Instance();
    rig.SetFOVToGlide();
    rig.ActivateSpeedFX(true);
    EnableTransformVariables(true);
}

void GlidingSkillData::OnUpdate(SceneObject& source, Handle<SceneObject> targetToAttack) {
    SwingableSkillData::OnUpdate(source, targetToAttack);
    if (!m_rb)
        return;
    Rigidbody& body = *m_rb;
    // Taken before any stage changes the body, so SpeedUp later pushes along the motion the frame
    // began with, not the steered one.
    xzVelocity = Utility::AsXZOnlyV3(body.Velocity());
    m_xzSqrMag = SquaredLength(xzVelocity);
    if (_inputDetected && _inputDetected->Value())
        Steer(body);
    // The range's x must not exceed its y, as std::clamp requires ordered bounds.
    if (m_linearMixerState && _inputDirectionRaw)
        m_linearMixerState->SetParameter(
            std::clamp(_inputDirectionRaw->Value().x, _linearMixerStateRange.x, _linearMixerStateRange.y));
    if (gliderController)
        gliderController->Glide(source);
    // Comes after the glider because it replaces the vertical velocity: while the lift lasts, its
    // value is the one that stands.
    Lift(body);
    SpeedUp(body);
    const Vec3 horizontal = Utility::AsXZOnlyV3(body.Velocity());
    // A squared speed of 0.1 is about 0.32 metres a second; below that the direction is too
    // unsteady to face, so the character keeps its heading.
    if (SquaredLength(horizontal) > kTurnTowardsSquaredSpeed)
        CharacterRotator::LerpLookTowardsDirection(source, horizontal);
    PhysicsUtility::ClampSpeed(body, std::nullopt, MaxSpeed());
}

void GlidingSkillData::Exit(SceneObject& source, Handle<SceneObject> targetToAttack) {
    SwingSkillData::Exit(source, targetToAttack);
    CameraRigManager::Instance().ActivateSpeedFX(false);
    EnableTransformVariables(false);
    m_linearMixerState = nullptr;
}

void GlidingSkillData::EnableTransformVariables(bool enabled) const {
    for (const Handle<TransformVariable>& variable : _transformsToEnable)
        if (const Handle<SceneObject> object = variable ? variable->Value() : nullptr)
            object->SetActive(enabled);
}

// Within a right angle of the motion the velocity turns towards the stick; beyond it, it is blended round.
void GlidingSkillData::Steer(Rigidbody& body) const {
    const Vec3 input = _inputDirection ? _inputDirection->Value() : kZero;
    // The blend aims at the stick's direction times the body's full speed, vertical part included:
    // at 12 metres a second, a full stick pulled backwards aims for 12 the other way.
    if (Angle(input, xzVelocity) < kSteerByTurningAngle)
        PhysicsUtility::SmoothChangeVelocityByRotating(body, input, _rotationSpeed * Time::kFixedDelta);
    else
        PhysicsUtility::ChangeVelocityByLerping(body, input * Length(body.Velocity()),
                                                GameConfiguration::Instance().hoveringLerpingSpeed);
    if (m_xzSqrMag < kNearlyStillSquaredSpeed)
        body.AddForce(input * (kStartPush * Time::Delta()), ForceMode::VelocityChange);
}

void GlidingSkillData::Lift(Rigidbody& body) {
    if (!increasingHeight)
        return;
    // Sets the upward speed outright instead of adding to it, so an earlier fall is cancelled on
    // the first lifted frame. A curve value of 0.5 with a multiplier of 8 gives 4 metres a second.
    const float lift = _heightIncreaseForceCurve.Evaluate(ElapsedTime()) * _heightIncreaseMultiplier;
    if (lift > 0) {
        body.SetVelocity(Utility::WithY(body.Velocity(), lift));
        return;
    }
    // The first value at or below zero ends the lift for this use, even if the curve rises again
    // later. Gravity stays on from here until the base's Exit restores the setting found at the
    // start.
    increasingHeight = false;
    body.useGravity = true;
}

// Along the motion, growing with it: the glide gathers speed as it opens.
void GlidingSkillData::SpeedUp(Rigidbody& body) {
    // Tested before the frame's time is added, so the frame that crosses the limit still gets its
    // whole push.
    if (speedUpTime >= initialAccelerationDuration)
        return;
    const float dt = Time::Delta();
    speedUpTime += dt;
    const float speed = Length(xzVelocity);
    const Vec3 push = Normalized(xzVelocity) * (speed + AccelerationMultiplier() * dt);
    body.AddForce(push * dt, ForceMode::VelocityChange);
}

} // namespace varnel
