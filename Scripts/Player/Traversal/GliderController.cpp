/*
 * Steers a glide by changing the body's velocity in a fixed order: a push along the facing with
 * some lift, a cap on horizontal speed, then vertical limits. While divebombDuration runs, a dive
 * force and an upper limit on rising replace the usual limit on falling.
 */
#include "Scripts/Player/Traversal/GliderController.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Utilities/Utility.h"

namespace varnel {
namespace {

/// Metres per second gained upward per second: part of gravity taken away.
constexpr float kLift = 10;

} // namespace

void GliderController::SetGlidingForce() {
    const Handle<Rigidbody> body = _rbVariable ? _rbVariable->Value() : nullptr;
    const float speed = body ? Length(Utility::AsXZOnlyV3(body->Velocity())) : 0;
    const float share = glideSpeedRange.y > 0 ? speed / glideSpeedRange.y : 0;
    currentGlidingForce = glidingForce * std::max(glideSpeedRange.x, share);
}

void GliderController::Glide(const SceneObject& transform) {
    Handle<Rigidbody> body = _rbVariable ? _rbVariable->Value() : nullptr;
    if (!body)
        body = transform.GetComponent<Rigidbody>();
    if (!body)
        return;
    const float dt = Time::Delta();
    const Vec3 facing = transform.Forward();
    const Vec3 flatFacing = Utility::AsXZOnlyV3(facing);
    const Vec3 startHorizontal = Utility::AsXZOnlyV3(body->Velocity());

    body->AddForce(Vec3(facing.x * dt * velocityChangeForce, kLift * dt, facing.z * dt * velocityChangeForce),
                   ForceMode::VelocityChange);

    // Tests the speed from before this call's push, so a push can carry the body past the cap
    // until the next call.
    if (Length(startHorizontal) > glideSpeedRange.y) {
        const Vec3 capped = Normalized(startHorizontal) * glideSpeedRange.y;
        body->SetVelocity(Utility::WithY(capped, body->Velocity().y));
    }

    Vec3 velocity = body->Velocity();
    // minYSpeed is not enforced during a dive, so the player can fall faster; it applies again on
    // the first call after the timer has reached 0 or below.
    if (divebombDuration > 0) {
        body->AddForce(kUp * dt * divebombForce * divebombUpForceMultiplication + flatFacing * dt * divebombFwdForce,
                       ForceMode::Acceleration);
        divebombDuration -= dt;
        if (velocity.y > maxDiveUpYSpeed)
            body->SetVelocity(Utility::WithY(velocity, maxDiveUpYSpeed));
    } else if (velocity.y < minYSpeed) {
        body->SetVelocity(Utility::WithY(velocity, minYSpeed));
    }
}

} // namespace varnel
